// The prize and score board: its bitmap, its three text rectangles and the players' text colours.
#pragma once

#include "platform/Rect.h"

#include <string>

class CSprite;

// In pixels of the board picture.
constexpr Rect kBoardTitleRect{48, 14, 176, 39};
constexpr Rect kBoardBodyRect{14, 40, 210, 109};
constexpr Rect kBoardBottomRect{48, 110, 176, 135};

// The text colour (0xRRGGBB) of the player with this marker bitmap.
unsigned BoardTextColour(int nMarkerBitmap);

// A player's name as the board draws it: between a first-strong isolate and its pop, so that no
// direction mark or override in the name turns the text around it.
std::string IsolatedName(const std::string& strName);

// What a board shows, as drawn (names isolated): the result or welcome line, the player's name and
// goal (two lines), and the tally line (empty for none), with their text colours (0xRRGGBB).
struct BoardLines {
    std::string strTitle;
    std::string strBody;
    std::string strBottom;
    unsigned nTitleColour = 0;  // the tally line's too
    unsigned nBodyColour = 0;
};

// Redraws the board sprite's picture: a fresh copy of the board bitmap with these lines on it.
void ComposeBoardPicture(CSprite& board, const BoardLines& lines);
