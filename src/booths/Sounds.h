// The game's sound effects by id: the hit sound of each booth, the shot and the cocked gun. The
// sound bank holds the file of each id; ids 8 and 10 have none.
#pragma once

enum SoundId : int {
    SOUND_DUCK = 0,
    SOUND_BALL = 1,
    SOUND_RACE = 2,
    SOUND_LIGHT = 3,
    SOUND_SPINNER = 4,
    SOUND_CLOWN = 5,
    SOUND_ROCKET = 6,
    SOUND_BALLOON = 7,
    SOUND_SHOOT = 9,
    SOUND_COCK = 11,
};
