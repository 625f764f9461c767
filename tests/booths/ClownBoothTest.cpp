// Clowning Around: knocking clowns down, clearing them two ticks later, and the painted board.
#include "booths/ClownBooth.h"
#include "platform/BitmapIds.h"

#include "graphics/Sprite.h"
#include "support/TestWorld.h"

#include <vector>

namespace {

// Shoots at a CClownBooth and follows its clowns from standing to fallen, cleared and replaced.
// The clown sprites sit in the booth's own list in board coordinates and are painted into the
// board's image, while the board is a screen sprite and HitTest takes screen rectangles; Shot
// converts between the two. The tests compare the bitmaps in the clown list, the knock-down timer
// and the board's pixels. A hit sets the timer to 1, the next tick makes it 2, and the tick after
// that clears the fallen clowns and returns it to 0.
constexpr int kX = 277;  // where the gallery puts the board in a 640 x 480 window
constexpr int kY = 215;

// A shot in board coordinates, moved onto the screen.
Rect Shot(int left, int top, int right, int bottom)
{
    return Rect{kX + left, kY + top, kX + right, kY + bottom};
}

class ClownTest : public WorldTest {
protected:
    void SetUp() override
    {
        m_pBooth = new CClownBooth(kX, kY);
        ASSERT_EQ(m_pBooth->GetBoard()->GetWidth(), 65) << "the clown pictures are not built in";
    }
    void TearDown() override { delete m_pBooth; }

    // The clowns' bitmaps in list order.
    std::vector<unsigned> Clowns()
    {
        std::vector<unsigned> ids;
        // GetNext takes no argument, so the list itself keeps the place; a second walk of it
        // inside this loop would move that place.
        CSpriteList& list = m_pBooth->GetClowns();
        for (CSprite* p = list.GetFirst(); p != nullptr; p = list.GetNext())
            ids.push_back(p->GetBitmapId());
        return ids;
    }
    void Tick(int n)
    {
        for (int i = 0; i < n; ++i)
            m_pBooth->Animate();
    }
    // Takes board coordinates with right and bottom exclusive. The mask drops the alpha byte, so
    // black counts as black however opaque it is.
    bool BoardBlackIn(const Rect& r)
    {
        const QImage& image = m_pBooth->GetBoard()->Image();
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if ((image.pixel(x, y) & 0xffffffu) != 0)
                    return false;
        return true;
    }

    CClownBooth* m_pBooth = nullptr;
};

// The expected lists read in list order: the three upper clowns from left to right, then the three
// lower ones.
constexpr unsigned S = kBitmapClownStanding;
constexpr unsigned D = kBitmapClownDown;

TEST_F(ClownTest, BoothStartsWithSixStandingClownsPaintedOnItsBoard)
{
    EXPECT_EQ(Clowns(), (std::vector<unsigned>{S, S, S, S, S, S}));
    const Point kPlaces[] = {{1, 2}, {22, 2}, {43, 2}, {1, 33}, {22, 33}, {43, 33}};
    int i = 0;
    CSpriteList& list = m_pBooth->GetClowns();
    for (CSprite* p = list.GetFirst(); p != nullptr; p = list.GetNext(), ++i)
        EXPECT_EQ(p->GetRect(), (Rect{kPlaces[i].x, kPlaces[i].y, kPlaces[i].x + 20, kPlaces[i].y + 30}));

    EXPECT_EQ(m_pBooth->GetBoard()->GetRect(), (Rect{kX, kY, kX + 65, kY + 65}));
    EXPECT_TRUE(g_pSpriteList->Contains(m_pBooth->GetBoard()));
    EXPECT_FALSE(BoardBlackIn({1, 2, 21, 32})) << "a standing clown is painted";
    EXPECT_TRUE(BoardBlackIn({21, 0, 22, 65})) << "the gap between columns stays black";
}

TEST_F(ClownTest, ShotOverTwoNeighboursKnocksDownBothAndClearsThemTwoTicksLater)
{
    m_world.ClearDirty();
    // Clown 0 covers columns 1 to 20 and clown 1 columns 22 to 41, so a shot over columns 20 to 22
    // touches one column of each.
    EXPECT_EQ(m_pBooth->HitTest(Shot(20, 10, 23, 12)), 2);
    EXPECT_EQ(Clowns(), (std::vector<unsigned>{D, D, S, S, S, S}));
    EXPECT_EQ(m_world.Dirty(), m_pBooth->GetBoard()->GetRect()) << "the board shows the hit at once";

    Tick(1);
    EXPECT_EQ(m_pBooth->GetKnockDownTimer(), 2);
    EXPECT_EQ(Clowns().size(), 6u);
    Tick(1);
    EXPECT_EQ(m_pBooth->GetKnockDownTimer(), 0);
    EXPECT_EQ(Clowns(), (std::vector<unsigned>{S, S, S, S}));
    // The area stops short of column 43 and row 33, where the clowns still standing begin.
    EXPECT_TRUE(BoardBlackIn({0, 0, 43, 33})) << "the cleared clowns are gone from the board";
    EXPECT_FALSE(BoardBlackIn({43, 2, 63, 32}));
}

TEST_F(ClownTest, HitWithTheTimerAtTwoDelaysTheEarlierClownsToo)
{
    m_pBooth->HitTest(Shot(5, 5, 6, 6));  // clown 0
    Tick(1);
    ASSERT_EQ(m_pBooth->GetKnockDownTimer(), 2);
    // Puts the timer back from 2 to 1. The fallen clowns share it, so clown 0, due to go on the
    // next tick, waits one more and leaves together with clown 5.
    EXPECT_EQ(m_pBooth->HitTest(Shot(48, 40, 49, 41)), 1);  // clown 5
    EXPECT_EQ(m_pBooth->GetKnockDownTimer(), 1);
    Tick(1);
    EXPECT_EQ(Clowns(), (std::vector<unsigned>{D, S, S, S, S, D}));
    Tick(1);
    EXPECT_EQ(Clowns(), (std::vector<unsigned>{S, S, S, S}));
}

TEST_F(ClownTest, KnockedDownClownIsNotCountedAgain)
{
    EXPECT_EQ(m_pBooth->HitTest(Shot(5, 5, 6, 6)), 1);
    Tick(1);
    EXPECT_EQ(m_pBooth->HitTest(Shot(5, 5, 6, 6)), 0);
    EXPECT_EQ(m_pBooth->GetKnockDownTimer(), 2) << "a shot on a fallen clown alone knocks nothing down";
    EXPECT_EQ(m_pBooth->HitTest(Shot(15, 5, 25, 6)), 1) << "only the standing neighbour counts";
    EXPECT_EQ(m_pBooth->GetKnockDownTimer(), 1);
}

TEST_F(ClownTest, MissCountsNothingButStillRepaintsTheBoard)
{
    m_world.ClearDirty();
    // The gap column, the strip between the rows, and a shot with no area.
    const Rect kMisses[] = {Shot(21, 0, 22, 65), Shot(0, 32, 65, 33), Shot(10, 10, 10, 20)};
    for (const Rect& shot : kMisses)
        EXPECT_EQ(m_pBooth->HitTest(shot), 0);
    EXPECT_EQ(Clowns(), (std::vector<unsigned>{S, S, S, S, S, S}));
    EXPECT_EQ(m_pBooth->GetKnockDownTimer(), 0);
    EXPECT_EQ(m_world.Dirty(), m_pBooth->GetBoard()->GetRect());
}

TEST_F(ClownTest, BoardStaysEmptyForOneTickThenSixClownsStandUp)
{
    EXPECT_EQ(m_pBooth->HitTest(Shot(0, 0, 65, 65)), 6);
    // Two ticks clear the board; the third finds the list empty and stands up the next six.
    Tick(2);
    EXPECT_TRUE(Clowns().empty());
    EXPECT_TRUE(BoardBlackIn({0, 0, 65, 65}));
    Tick(1);
    EXPECT_EQ(Clowns(), (std::vector<unsigned>{S, S, S, S, S, S}));
    EXPECT_FALSE(BoardBlackIn({1, 2, 21, 32}));
}

TEST_F(ClownTest, RebuildStandsUpSixFreshClownsAndForgetsTheFallenOnes)
{
    // Clowns 0 and 1 fall here, so the rebuild has to replace fallen sprites as well as standing
    // ones.
    m_pBooth->HitTest(Shot(0, 0, 30, 5));
    m_pBooth->RebuildClowns();
    m_pBooth->RedrawBoard();
    EXPECT_EQ(Clowns(), (std::vector<unsigned>{S, S, S, S, S, S}));
    // The timer may still run out; it then finds nobody to clear.
    Tick(2);
    EXPECT_EQ(Clowns().size(), 6u);
}

}  // namespace
