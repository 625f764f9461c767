// The prize and score board: its bitmap, its three text rectangles and the players' text colours.
#pragma once

#include "platform/Rect.h"

// In pixels of the board picture.
constexpr Rect kBoardTitleRect{48, 14, 176, 39};
constexpr Rect kBoardBodyRect{14, 40, 210, 109};
constexpr Rect kBoardBottomRect{48, 110, 176, 135};

// The text colour (0xRRGGBB) of the player with this marker bitmap.
unsigned BoardTextColour(int nMarkerBitmap);
