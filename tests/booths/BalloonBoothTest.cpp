// Balloon Festival: launching and rising, painting into the board, popping and the shot test.
#include "booths/BalloonBooth.h"
#include "platform/BitmapIds.h"

#include "graphics/Blit.h"
#include "graphics/Sprite.h"
#include "platform/Random.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int kX = 402;
constexpr int kY = 70;

std::vector<CSprite*> Balloons(CBalloonBooth& booth)
{
    std::vector<CSprite*> v;
    CSpriteList& list = booth.GetBalloons();
    for (CSprite* p = list.GetFirst(); p != nullptr; p = list.GetNext())
        v.push_back(p);
    return v;
}

class BalloonBoothTest : public WorldTest {
protected:
    CBalloonBooth m_booth{kX, kY};

    // Four whole balloons at known places on the board, A and B overlapping side by side.
    std::vector<CSprite*> FourPlacedBalloons()
    {
        for (int i = 0; i < 4; ++i)
            m_booth.Animate();
        std::vector<CSprite*> v = Balloons(m_booth);
        const Point apt[] = {{10, 50}, {30, 50}, {60, 150}, {40, 100}};
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i]->SetPosition(apt[i].x, apt[i].y);
        return v;
    }
    // Client coordinates of a rectangle given on the board.
    Rect OnScreen(const Rect& r) const { return OffsetRect(r, kX, kY); }
};

}  // namespace

TEST_F(BalloonBoothTest, OneBalloonIsLaunchedPerTickUntilFourAreInTheAir)
{
    EXPECT_EQ(m_booth.GetBalloons().GetCount(), 0);
    EXPECT_EQ(m_booth.GetBoard()->GetRect(), (Rect{kX, kY, kX + 100, kY + 210}));
    EXPECT_TRUE(g_pSpriteList->Contains(m_booth.GetBoard()));
    for (int nTick = 1; nTick <= 6; ++nTick) {
        m_booth.Animate();
        EXPECT_EQ(m_booth.GetBalloons().GetCount(), std::min(nTick, 4)) << nTick;
    }
    for (CSprite* p : Balloons(m_booth)) {
        EXPECT_EQ(p->GetWidth(), 25);
        EXPECT_EQ(p->GetHeight(), 30);
        EXPECT_TRUE(p->GetLeft() >= 3 && p->GetLeft() <= 66) << p->GetLeft();
        EXPECT_TRUE(p->GetTop() >= 210 - 7 * 6 && p->GetTop() <= 210) << p->GetTop();
        EXPECT_EQ(p->m_nState, 0);
        EXPECT_FALSE(g_pSpriteList->Contains(p));
    }
}

TEST_F(BalloonBoothTest, ANewBalloonDrawsItsPlaceThenItsColourAndEveryBalloonThenRisesInListOrder)
{
    // Red, green, blue, purple, yellow, salmon, brown, pink by the colour draw.
    constexpr unsigned kWhole[] = {kBitmapBalloonRed,    kBitmapBalloonGreen,  kBitmapBalloonBlue,
                                   kBitmapBalloonPurple, kBitmapBalloonYellow, kBitmapBalloonOrange,
                                   kBitmapBalloonBrown,  kBitmapBalloonPink};
    constexpr unsigned kSeed = 4242;
    SeedRandom(kSeed);
    const int x1 = (Random() & 63) + 3;
    const unsigned nColour1 = kWhole[Random() & 7];
    const int nRise1 = Random() & 7;
    const int x2 = (Random() & 63) + 3;
    const unsigned nColour2 = kWhole[Random() & 7];
    const int nRise1Again = Random() & 7;
    const int nRise2 = Random() & 7;
    ASSERT_TRUE(x1 != x2 || nColour1 != nColour2) << "pick a seed that tells the balloons apart";

    SeedRandom(kSeed);
    m_booth.Animate();
    std::vector<CSprite*> v = Balloons(m_booth);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->GetBitmapId(), nColour1);
    EXPECT_EQ(v[0]->GetLeft(), x1);
    EXPECT_EQ(v[0]->GetTop(), 210 - nRise1);

    // The new balloon is appended, launched before the rise, and rises on its first tick too.
    m_booth.Animate();
    v = Balloons(m_booth);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0]->GetTop(), 210 - nRise1 - nRise1Again);
    EXPECT_EQ(v[1]->GetBitmapId(), nColour2);
    EXPECT_EQ(v[1]->GetLeft(), x2);
    EXPECT_EQ(v[1]->GetTop(), 210 - nRise2);
}

TEST_F(BalloonBoothTest, BalloonsRiseUpToSevenPixelsATickAndAreReplacedOnceOutOfTheTop)
{
    // Each balloon is tagged with a serial in its free direction field when first seen, so a new
    // balloon is never taken for an old one.
    int nSerial = 0;
    int nLaunched = 0;
    std::map<int, int> topOf;
    for (int nTick = 0; nTick < 300; ++nTick) {
        const int nBefore = m_booth.GetBalloons().GetCount();
        m_booth.Animate();
        int nNew = 0;
        std::map<int, int> now;
        for (CSprite* p : Balloons(m_booth)) {
            if (p->m_ptDirection.x == 0) {
                p->m_ptDirection.x = ++nSerial;
                ++nNew;
                EXPECT_GE(p->GetTop(), 203);
            } else {
                const int nWas = topOf.at(p->m_ptDirection.x);
                EXPECT_LE(p->GetTop(), nWas);
                EXPECT_GE(p->GetTop(), nWas - 7);
            }
            EXPECT_GE(p->GetBottom(), 1);
            now[p->m_ptDirection.x] = p->GetTop();
        }
        topOf = now;
        // A new balloon enters only on a tick that starts with fewer than four.
        EXPECT_EQ(nNew, nBefore < 4 ? 1 : 0) << nTick;
        nLaunched += nNew;
    }
    // 240 pixels at 3.5 a tick on average: each balloon lives about 70 ticks.
    EXPECT_GT(nLaunched, 8);
}

TEST_F(BalloonBoothTest, TheBoardShowsTheBalloonsWithTheirStringsAndIsInvalidatedEveryTick)
{
    for (int i = 0; i < 30; ++i)
        m_booth.Animate();
    std::vector<CSprite*> v = Balloons(m_booth);
    ASSERT_EQ(v.size(), 4u);
    // Move them apart and wholly onto the board, then paint once more.
    const Point apt[] = {{3, 10}, {70, 10}, {3, 110}, {70, 110}};
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i]->SetPosition(apt[i].x, apt[i].y + 7);  // the next tick raises them by at most 7
    m_world.ClearDirty();
    m_booth.Animate();
    EXPECT_EQ(m_world.Dirty(), m_booth.GetBoard()->GetRect());

    // Each balloon's opaque pixels are on the board at its place; its string hangs below it.
    const QImage& board = m_booth.GetBoard()->Image();
    for (CSprite* p : v) {
        const QImage& pic = p->Image();
        int nOpaque = 0;
        for (int y = 0; y < pic.height(); ++y) {
            for (int x = 0; x < pic.width(); ++x) {
                const QRgb c = pic.pixel(x, y);
                if (IsTransparentPixel(c))
                    continue;
                ++nOpaque;
                ASSERT_EQ(board.pixel(p->GetLeft() + x, p->GetTop() + y), c) << x << "," << y;
            }
        }
        EXPECT_GT(nOpaque, 0);
        int nStringPixels = 0;
        const int xString = p->GetLeft() + p->GetWidth() / 2;
        for (int y = p->GetBottom(); y < p->GetBottom() + 15; ++y)
            for (int x = xString; x < xString + 7; ++x)
                nStringPixels += IsTransparentPixel(board.pixel(x, y)) ? 0 : 1;
        EXPECT_GT(nStringPixels, 0);
    }
    // Between the balloons the board is black.
    EXPECT_TRUE(IsTransparentPixel(board.pixel(50, 5)));
    EXPECT_TRUE(IsTransparentPixel(board.pixel(50, 100)));
}

TEST_F(BalloonBoothTest, TheStringChangesFrameOnEveryUse)
{
    const unsigned anAfterTick[] = {kBitmapBalloonStringSwung, kBitmapBalloonStringSwung,
                                    kBitmapBalloonString, kBitmapBalloonString,
                                    kBitmapBalloonString};  // 1, 2, 3, 4, 4 balloons painted
    for (unsigned nBitmap : anAfterTick) {
        m_booth.Animate();
        EXPECT_EQ(m_booth.GetString()->GetBitmapId(), nBitmap);
    }
}

TEST_F(BalloonBoothTest, APoppedBalloonShowsItsPoppedPictureOnceAndIsGoneTheTickAfter)
{
    std::vector<CSprite*> v = FourPlacedBalloons();
    CSprite* pPopped = v[2];
    const unsigned nWhole = pPopped->GetBitmapId();
    EXPECT_EQ(m_booth.Pop(pPopped), static_cast<int>(nWhole));
    EXPECT_EQ(pPopped->GetBitmapId(), nWhole + 1);
    EXPECT_EQ(pPopped->m_nState, 1);

    m_booth.Animate();
    EXPECT_EQ(m_booth.GetBalloons().GetCount(), 4);
    EXPECT_TRUE(m_booth.GetBalloons().Contains(pPopped));
    EXPECT_EQ(pPopped->m_nState, 2);

    m_booth.Animate();
    EXPECT_FALSE(m_booth.GetBalloons().Contains(pPopped));
    EXPECT_EQ(m_booth.GetBalloons().GetCount(), 3);
    m_booth.Animate();
    EXPECT_EQ(m_booth.GetBalloons().GetCount(), 4);
}

TEST_F(BalloonBoothTest, EachWholeColourPopsToItsPartnerAndReportsItself)
{
    std::vector<CSprite*> v = FourPlacedBalloons();
    CSprite* p = v[0];
    for (unsigned nWhole :
         {kBitmapBalloonPurple, kBitmapBalloonBlue, kBitmapBalloonGreen, kBitmapBalloonRed,
          kBitmapBalloonYellow, kBitmapBalloonPink, kBitmapBalloonOrange, kBitmapBalloonBrown}) {
        p->SetBitmap(nWhole);
        p->m_nState = 0;
        EXPECT_EQ(m_booth.Pop(p), static_cast<int>(nWhole));
        EXPECT_EQ(p->GetBitmapId(), nWhole + 1);
    }
}

TEST_F(BalloonBoothTest, AShotPopsEveryWholeBalloonItMeetsInListOrder)
{
    std::vector<CSprite*> v = FourPlacedBalloons();
    std::vector<int> reported;
    const auto record = [&reported](int nColour) {
        reported.push_back(nColour);
        return true;
    };
    const int nColourA = static_cast<int>(v[0]->GetBitmapId());
    const int nColourB = static_cast<int>(v[1]->GetBitmapId());

    // A at 10..35, B at 30..55 across; the shot covers both, the others are far away.
    EXPECT_EQ(m_booth.PopBalloonsAt(OnScreen({32, 60, 34, 62}), record), 2);
    EXPECT_EQ(reported, (std::vector<int>{nColourA, nColourB}));
    EXPECT_EQ(v[0]->m_nState, 1);
    EXPECT_EQ(v[1]->m_nState, 1);
    EXPECT_EQ(v[2]->m_nState, 0);
    EXPECT_EQ(v[3]->m_nState, 0);

    // Popped balloons take no second shot, neither through the shot test nor through Pop.
    reported.clear();
    EXPECT_EQ(m_booth.PopBalloonsAt(OnScreen({32, 60, 34, 62}), record), 0);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(m_booth.Pop(v[0]), 0);
    EXPECT_EQ(v[0]->GetBitmapId(), static_cast<unsigned>(nColourA) + 1);
    m_booth.Animate();
    EXPECT_EQ(m_booth.PopBalloonsAt(OnScreen({32, 60, 34, 62}), record), 0);
    EXPECT_EQ(m_booth.Pop(v[1]), 0);
    EXPECT_EQ(v[1]->m_nState, 2);
    EXPECT_TRUE(reported.empty());

    // The shot is moved into board coordinates: the same rectangle on the board itself misses.
    EXPECT_EQ(m_booth.PopBalloonsAt({60, 150, 85, 180}, record), 0);
    EXPECT_EQ(m_booth.PopBalloonsAt(OnScreen({60, 150, 61, 151}), record), 1);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(BalloonBoothTest, ThePopsStopAtTheBalloonWhoseReportAnswersZero)
{
    std::vector<CSprite*> v = FourPlacedBalloons();
    int nCalls = 0;
    const int nPopped = m_booth.PopBalloonsAt(OnScreen({32, 60, 34, 62}), [&nCalls](int) {
        ++nCalls;
        return false;
    });
    EXPECT_EQ(nPopped, 1);
    EXPECT_EQ(nCalls, 1);
    EXPECT_EQ(v[0]->m_nState, 1);
    EXPECT_EQ(v[1]->m_nState, 0);
}
