// The prize and score board: result line, next goal and tally drawn onto the board bitmap.
#include "play/Board.h"

#include "graphics/Blit.h"
#include "graphics/BoardText.h"
#include "graphics/Sprite.h"
#include "platform/BitmapIds.h"

namespace {

struct MarkerColour {
    int nMarker;
    unsigned nColour;
};

constexpr MarkerColour kMarkerColours[] = {
    {kBitmapMarkerGreen, 0x00cc66},
    {kBitmapMarkerRed, 0xcc0000},
    {kBitmapMarkerBlue, 0x0000cc},
};
// Player 4 (the yellow marker) and any other marker.
constexpr unsigned kOtherColour = 0xbbbb00;

}  // namespace

unsigned BoardTextColour(int nMarkerBitmap)
{
    for (const MarkerColour& entry : kMarkerColours) {
        if (entry.nMarker == nMarkerBitmap)
            return entry.nColour;
    }
    return kOtherColour;
}

std::string IsolatedName(const std::string& strName)
{
    return "\u2068" + strName + "\u2069";
}

void ComposeBoardPicture(CSprite& board, const BoardLines& lines)
{
    // The text goes onto a black canvas of the board's size first; black is transparent in the
    // merge, so only text pixels reach the board.
    CSprite canvas(kBitmapBoard, 0, 0, 0);
    canvas.PaintFill(Rect{0, 0, canvas.GetWidth(), canvas.GetHeight()}, qRgb(0, 0, 0));
    const QRgb title = qRgb(0, 0, 0) | lines.nTitleColour;
    if (!lines.strBottom.empty())
        canvas.PaintText(kBoardBottomRect, lines.strBottom, title, BoardTextLayout::SingleLine);
    canvas.PaintText(kBoardTitleRect, lines.strTitle, title, BoardTextLayout::SingleLine);
    canvas.PaintText(kBoardBodyRect, lines.strBody, qRgb(0, 0, 0) | lines.nBodyColour,
                     BoardTextLayout::Wrapped);

    // A fresh copy of the board, so that earlier text is gone, then the text on top of it.
    board.SetBitmap(kBitmapBoard);
    board.PaintSprite(canvas);
}
