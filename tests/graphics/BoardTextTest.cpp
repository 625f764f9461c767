// Board text: solid colour, centred, wrapped, and never outside its rectangle.
#include "graphics/BoardText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Draws board text onto a small in-memory picture and judges the result by its pixels alone. A
// test keeps an untouched copy of the picture, calls DrawBoardText on another, and hands both to
// Measure, which turns the differences into an Ink record that the expectations read. Because only
// differences count, the background must not contain the text colour, or drawn pixels would go
// unseen.
constexpr QRgb kGreen = 0xff00cc66;
constexpr QRgb kBlack = 0xff000000;

// QImage leaves its pixels uninitialised when made with a size, so the fill is what makes two
// canvases comparable.
QImage Canvas(QRgb fill = kBlack)
{
    QImage image(225, 150, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

struct Ink {
    Rect bounds;         // of every pixel that changed
    int nPixels = 0;
    int nOtherColour = 0;
    int nOutside = 0;    // changed pixels outside the rectangle drawn into
    int nBands = 0;      // runs of rows with ink, i.e. text lines
};

// Rectangles are half open here: for kTitle, column 175 is inside and column 176 counts as
// outside.
Ink Measure(const QImage& before, const QImage& after, const Rect& rect, QRgb colour)
{
    Ink ink;
    // Starts inside out so that the first changed pixel sets all four sides. With no ink it stays
    // that way: left 225, right 0.
    ink.bounds = {after.width(), after.height(), 0, 0};
    bool bPrevRow = false;
    for (int y = 0; y < after.height(); ++y) {
        bool bRow = false;
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y))
                continue;
            bRow = true;
            ++ink.nPixels;
            if (after.pixel(x, y) != colour)
                ++ink.nOtherColour;
            if (x < rect.left || x >= rect.right || y < rect.top || y >= rect.bottom)
                ++ink.nOutside;
            ink.bounds.left = std::min(ink.bounds.left, x);
            ink.bounds.top = std::min(ink.bounds.top, y);
            ink.bounds.right = std::max(ink.bounds.right, x + 1);
            ink.bounds.bottom = std::max(ink.bounds.bottom, y + 1);
        }
        // A band starts where a row with ink follows one without. Rows blank, ink, ink, blank, ink
        // give 2. Lines whose ink leaves no blank row between them count as one.
        if (bRow && !bPrevRow)
            ++ink.nBands;
        bPrevRow = bRow;
    }
    return ink;
}

const Rect kTitle{48, 14, 176, 39};
const Rect kBody{14, 40, 210, 109};

}  // namespace

TEST(BoardText, ASingleLineIsCentredBothWaysInOneSolidColour)
{
    for (const char* pszText : {"Welcome", "You WIN!", "3 / 150"}) {
        const QImage before = Canvas();
        // The two images share their data until the drawing writes to picture, which then detaches
        // and leaves before as it was.
        QImage picture = before;
        DrawBoardText(picture, kTitle, pszText, kGreen, BoardTextLayout::SingleLine);
        const Ink ink = Measure(before, picture, kTitle, kGreen);
        // Must come before the position checks: without ink the middle would be (225 + 0) / 2 =
        // 112, which is also the middle of kTitle, so the horizontal check would pass on nothing.
        ASSERT_GT(ink.nPixels, 20) << pszText;
        EXPECT_EQ(ink.nOtherColour, 0) << "smoothed pixels in " << pszText;
        EXPECT_EQ(ink.nOutside, 0);
        EXPECT_EQ(ink.nBands, 1);
        // The title's middle is (112, 26) in whole numbers, so the ink's may lie in 109 to 115
        // across and 22 to 30 down.
        const int nMidX = (ink.bounds.left + ink.bounds.right) / 2;
        const int nMidY = (ink.bounds.top + ink.bounds.bottom) / 2;
        EXPECT_NEAR(nMidX, (kTitle.left + kTitle.right) / 2, 3) << pszText;
        EXPECT_NEAR(nMidY, (kTitle.top + kTitle.bottom) / 2, 4) << pszText;
    }
}

TEST(BoardText, WrappedTextStartsAtTheTopAndBreaksAtLineBreaksAndBetweenWords)
{
    const QImage before = Canvas();
    QImage picture = before;
    DrawBoardText(picture, kBody, "Ann\nPop the same color Balloon 10 times in a row.", kGreen,
                  BoardTextLayout::Wrapped);
    const Ink ink = Measure(before, picture, kBody, kGreen);
    EXPECT_EQ(ink.nOtherColour, 0);
    EXPECT_EQ(ink.nOutside, 0);
    // A lower bound, since where the goal wraps depends on how wide the font comes out in the 196
    // pixels of kBody.
    EXPECT_GE(ink.nBands, 3) << "the name, then the goal over two lines";
    EXPECT_LT(ink.bounds.top - kBody.top, 6);

    // A leading line break leaves the first line empty.
    QImage second = before;
    DrawBoardText(second, kBody, "\nPlay Again To Win Me!", kGreen, BoardTextLayout::Wrapped);
    const Ink secondInk = Measure(before, second, kBody, kGreen);
    EXPECT_EQ(secondInk.nBands, 1);
    // The skipped line must still take up its height: the ink starts below row 50, while the text
    // above had to start before row 46.
    EXPECT_GT(secondInk.bounds.top - kBody.top, 10);
}

TEST(BoardText, NoTextEverReachesBeyondItsRectangle)
{
    const std::vector<std::string> texts{
        std::string(60, 'W'),
        "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwww Loses!",
        "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12",
        "山田太郎さんこんにちは山田太郎さんこんにちは",
        "😀😀😀😀😀😀😀😀😀😀 Wins!",
        "שלום עולם! مرحبا بالعالم",
        "ก้้้้้้้้้้ Z̴̡̢̛͔͎a̷l̶g̸o̵",
        "\t\t\t\ttabs\t\t\t\t\t\t\tfar",
    };
    // A picture that is not black, so that any pixel drawn outside shows.
    QImage before = Canvas();
    // Blue is 77 everywhere and 102 in kGreen, so no background pixel can hide a drawn one.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            before.setPixel(x, y, qRgb(x & 0xff, y & 0xff, 77));
    for (const std::string& strText : texts) {
        for (const auto& [rect, layout] : {std::pair{kTitle, BoardTextLayout::SingleLine},
                                           std::pair{kBody, BoardTextLayout::Wrapped}}) {
            QImage picture = before;
            DrawBoardText(picture, rect, strText, kGreen, layout);
            const Ink ink = Measure(before, picture, rect, kGreen);
            EXPECT_EQ(ink.nOutside, 0) << strText;
            // Guards against meeting the rule above by leaving out text that does not fit.
            EXPECT_GT(ink.nPixels, 0) << strText;
        }
    }
}

TEST(BoardText, NothingIsDrawnForEmptyTextAnEmptyRectangleOrAnEmptyPicture)
{
    const QImage before = Canvas();
    QImage picture = before;
    DrawBoardText(picture, kTitle, "", kGreen, BoardTextLayout::SingleLine);
    DrawBoardText(picture, Rect{50, 50, 50, 80}, "Welcome", kGreen, BoardTextLayout::SingleLine);
    // One comparison serves both calls, the empty text and the rectangle of zero width, as neither
    // may leave a mark.
    EXPECT_EQ(picture, before);
    QImage empty;
    DrawBoardText(empty, kTitle, "Welcome", kGreen, BoardTextLayout::Wrapped);
    EXPECT_TRUE(empty.isNull());
    // A rectangle partly off the picture draws only inside the picture.
    QImage small(40, 20, QImage::Format_RGB32);
    small.fill(kBlack);
    // The rectangle overhangs the 40 by 20 picture on all four sides.
    DrawBoardText(small, Rect{-30, -5, 60, 30}, "Welcome", kGreen, BoardTextLayout::SingleLine);
    EXPECT_EQ(small.size(), QSize(40, 20));
}
