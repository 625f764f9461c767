// Text drawn into a picture with the board's font, for code that has no painter of its own.
#pragma once

#include "platform/Rect.h"

#include <QImage>

#include <string>

enum class BoardTextLayout {
    // One line, centred both ways; line breaks count as blanks.
    SingleLine,
    // Lines from the top of the rectangle, each centred; broken at blanks and line breaks,
    // tabs expanded.
    Wrapped,
};

// Draws UTF-8 text in one solid colour (no smoothing, so every text pixel is exactly that colour)
// into the rectangle of the picture, with the largest font size up to the board's that fits;
// nothing outside the rectangle changes, whatever the text holds. At a scale S other than 1 the
// picture is S times larger: the same text in the same rectangle, drawn at S and smoothed.
void DrawBoardText(QImage& picture, const Rect& rect, const std::string& strText, QRgb colour,
                   BoardTextLayout layout, double dScale = 1);
