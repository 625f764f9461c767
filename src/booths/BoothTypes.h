// The booth type ids that name the games everywhere, and the table of the counter's eight booths.
#pragma once

#include "booths/Sounds.h"
#include "platform/Rect.h"

#include <array>
#include <string_view>

enum BoothType : int {
    BOOTH_SHOT = 0,
    BOOTH_PRIZE_SHOW = 1,
    BOOTH_BALLOONS = 2,
    BOOTH_FLAGS = 3,
    BOOTH_DUCK = 4,
    BOOTH_BALLS = 5,
    BOOTH_RACE = 6,
    BOOTH_ROCKET = 7,
    BOOTH_LIGHT = 8,
    BOOTH_CLOWNS = 9,
};

constexpr int kFirstGame = BOOTH_BALLOONS;
constexpr int kLastGame = BOOTH_CLOWNS;
constexpr int kGameCount = kLastGame - kFirstGame + 1;

struct BoothInfo {
    BoothType nType;
    std::string_view strName;  // the game's name, as the player reads it
    SoundId nHitSound;         // played on a hit
    Point ptOffset;            // from the gallery origin
    Size area;
};

// Indexed by type - kFirstGame.
inline constexpr std::array<BoothInfo, kGameCount> kBoothTable{{
    {BOOTH_BALLOONS, "Balloon Festival", SOUND_BALLOON, {270, 5}, {100, 210}},
    {BOOTH_FLAGS, "Flags Of The World", SOUND_SPINNER, {75, 150}, {65, 65}},
    {BOOTH_DUCK, "Duck Pond", SOUND_DUCK, {5, 5}, {205, 23}},
    {BOOTH_BALLS, "Bouncing Balls", SOUND_BALL, {5, 35}, {205, 30}},
    {BOOTH_RACE, "The Great Race", SOUND_RACE, {5, 70}, {205, 71}},
    {BOOTH_ROCKET, "Rocket To The Stars", SOUND_ROCKET, {215, 5}, {45, 210}},
    {BOOTH_LIGHT, "Red Light Green Light", SOUND_LIGHT, {5, 150}, {65, 65}},
    {BOOTH_CLOWNS, "Clowning Around", SOUND_CLOWN, {145, 150}, {65, 65}},
}};

// The table row of a game (2 to 9); null for any other id.
constexpr const BoothInfo* FindBoothInfo(int nType)
{
    if (nType < kFirstGame || nType > kLastGame)
        return nullptr;
    return &kBoothTable[static_cast<std::size_t>(nType - kFirstGame)];
}
