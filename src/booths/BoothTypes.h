// The booth type ids that name the games everywhere, and the table of the counter's eight booths.
#pragma once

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
    std::string_view strName;  // the label of its check box in the Game Settings dialog
    int nCheckBoxId;           // that check box's control id
    int nHitSound;             // sound bank index played on a hit
    Point ptOffset;            // from the gallery origin
    Size area;
};

// Indexed by type - kFirstGame.
inline constexpr std::array<BoothInfo, kGameCount> kBoothTable{{
    {BOOTH_BALLOONS, "Balloon Festival", 1015, 7, {270, 5}, {100, 210}},
    {BOOTH_FLAGS, "Flags Of The World", 1012, 4, {75, 150}, {65, 65}},
    {BOOTH_DUCK, "Duck Pond", 1008, 0, {5, 5}, {205, 23}},
    {BOOTH_BALLS, "Bouncing Balls", 1009, 1, {5, 35}, {205, 30}},
    {BOOTH_RACE, "The Great Race", 1010, 2, {5, 70}, {205, 71}},
    {BOOTH_ROCKET, "Rocket To The Stars", 1014, 6, {215, 5}, {45, 210}},
    {BOOTH_LIGHT, "Red Light Green Light", 1011, 3, {5, 150}, {65, 65}},
    {BOOTH_CLOWNS, "Clowning Around", 1013, 5, {145, 150}, {65, 65}},
}};

// The table row of a game (2 to 9); null for any other id.
constexpr const BoothInfo* FindBoothInfo(int nType)
{
    if (nType < kFirstGame || nType > kLastGame)
        return nullptr;
    return &kBoothTable[static_cast<std::size_t>(nType - kFirstGame)];
}
