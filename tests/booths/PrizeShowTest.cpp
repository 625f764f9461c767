// A player's prize show: collecting, starting, bouncing inside the window, pausing and stopping.
#include "booths/PrizeShow.h"
#include "platform/BitmapIds.h"

#include "graphics/Sprite.h"
#include "platform/Random.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Drives a prize show through collecting, running, pausing and stopping, and checks after each
// step which global lists it is linked into. A running show stands once in the booth list with its
// pictures in the sprite list; a paused one still counts as running but is in neither. The tests
// read both lists, the dirty rectangle and the picture positions, which all belong to the world
// the fixture sets up. Where positions depend on chance, the generator is seeded just before
// Start, because Start and Animate both draw from it.
constexpr unsigned kPrizes[] = {209, 210, 212, 224};

class PrizeShowTest : public WorldTest {
protected:
    // The show comes back collecting, not started. Holding it by pointer lets a test destroy it at
    // a chosen moment and then look at the lists.
    static std::unique_ptr<CPrizeShow> ShowWith(std::initializer_list<unsigned> ids)
    {
        auto pShow = std::make_unique<CPrizeShow>();
        for (unsigned nId : ids)
            pShow->AddPrize(nId);
        return pShow;
    }

    // The list keeps the position of a walk itself, as GetNext takes no argument, so the pointers
    // are copied out to be visited freely afterwards. They are borrowed from the show and must not
    // be used once it drops its prizes.
    static std::vector<CSprite*> Pictures(CPrizeShow& show)
    {
        std::vector<CSprite*> pictures;
        for (CSprite* p = show.GetPictures().GetFirst(); p != nullptr;
             p = show.GetPictures().GetNext())
            pictures.push_back(p);
        return pictures;
    }

    // Counts occurrences instead of asking whether the show is present, so a show linked twice
    // gives 2 and fails the checks for 1.
    static int Links(const CPrizeShow& show)
    {
        int n = 0;
        g_pBoothList->ForEach([&](const CBooth* p) { n += p == &show; });
        return n;
    }

    // Must be taken before the call under test, since that call may move or drop the pictures.
    static Rect UnionOf(const std::vector<CSprite*>& pictures)
    {
        Rect r;
        for (const CSprite* p : pictures)
            r = UnionRect(r, p->GetRect());
        return r;
    }
};

}  // namespace

TEST_F(PrizeShowTest, CollectedPrizesStayHiddenUntilTheShowStartsInTheMiddle)
{
    auto pShow = ShowWith({kBitmapPrizeBearBrown, kBitmapPrizeCar});
    EXPECT_EQ(pShow->GetType(), BOOTH_PRIZE_SHOW);
    EXPECT_EQ(pShow->GetPrizeCount(), 2);
    EXPECT_FALSE(pShow->IsRunning());
    EXPECT_EQ(Links(*pShow), 0);
    EXPECT_EQ(g_pSpriteList->GetCount(), 0);

    pShow->Start();
    EXPECT_TRUE(pShow->IsRunning());
    EXPECT_EQ(Links(*pShow), 1);
    for (CSprite* p : Pictures(*pShow)) {
        EXPECT_TRUE(g_pSpriteList->Contains(p));
        // The halves are integer divisions, so a picture 51 wide would start at 320 - 25 = 295.
        EXPECT_EQ(p->GetLeft(), 320 - p->GetWidth() / 2);
        EXPECT_EQ(p->GetTop(), 240 - p->GetHeight() / 2);
        EXPECT_TRUE(p->TestFlag(SPRITE_TRANSPARENT));
    }
}

TEST_F(PrizeShowTest, PicturesBounceAboutTheWholeWindowWithoutCrossingAnEdge)
{
    auto pShow =
        ShowWith({kBitmapPrizeBearBrown, kBitmapPrizeElephant, kBitmapPrizeDog, kBitmapPrizeCar});
    pShow->Start();
    const auto pictures = Pictures(*pShow);
    // Each extreme starts at the opposite edge, so the first tick replaces it with a real
    // position.
    std::vector<int> nLeftMost(pictures.size(), 640);
    std::vector<int> nRightMost(pictures.size(), 0);
    // Steps are odd numbers from 1 to 15, about 8 on average, so 3000 ticks give some 24000 pixels
    // of travel, enough to cross the 640 pixel window many times.
    for (int nTick = 0; nTick < 3000; ++nTick) {
        pShow->Animate();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const CSprite& p = *pictures[i];
            ASSERT_GE(p.GetLeft(), 0) << "tick " << nTick;
            ASSERT_GE(p.GetTop(), 0) << "tick " << nTick;
            ASSERT_LE(p.GetRight(), 640) << "tick " << nTick;
            ASSERT_LE(p.GetBottom(), 480) << "tick " << nTick;
            nLeftMost[i] = std::min(nLeftMost[i], p.GetLeft());
            nRightMost[i] = std::max(nRightMost[i], p.GetRight());
        }
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // No step is longer than 15 pixels, hence the margins: 15 from the left edge, and 640 - 15
        // = 625 on the right.
        EXPECT_LT(nLeftMost[i], 15) << "picture " << i << " never came near the left edge";
        EXPECT_GT(nRightMost[i], 625) << "picture " << i << " never came near the right edge";
    }
    EXPECT_TRUE(pShow->IsRunning());
}

TEST_F(PrizeShowTest, TheRandomDrawsGoDirectionsOnResumeThenStepsOnEachTickPictureByPicture)
{
    auto pShow =
        ShowWith({kBitmapBB, kBitmapBBImpact});  // small pictures in the middle: no edge is near
    // The show is built before this, so nothing drawn while collecting can shift the sequence.
    SeedRandom(77);
    std::vector<int> draws(8);
    for (int& n : draws)
        n = Random();

    // The same seed again makes Start and Animate receive the eight numbers just recorded.
    SeedRandom(77);
    pShow->Start();
    pShow->Animate();
    const auto pictures = Pictures(*pShow);
    for (std::size_t i = 0; i < 2; ++i) {
        // Draws 0 to 3 are the directions, x then y for each picture, and 4 to 7 the steps in the
        // same order. Picture 1 therefore uses 2 and 3 for direction, 6 and 7 for distance. A step
        // draw of 13 gives (13 & 14) | 1 = 13, and one of 6 gives 7; an odd direction draw means
        // right or down.
        const int nDirX = draws[2 * i] & 1;
        const int nDirY = draws[2 * i + 1] & 1;
        const int ex = (draws[4 + 2 * i] & 14) | 1;
        const int ey = (draws[4 + 2 * i + 1] & 14) | 1;
        EXPECT_EQ(pictures[i]->GetLeft(), 318 + (nDirX ? ex : -ex)) << i;
        EXPECT_EQ(pictures[i]->GetTop(), 238 + (nDirY ? ey : -ey)) << i;
    }
}

TEST_F(PrizeShowTest, AnEmptyShowThatStartsTakesItselfOutOnItsNextTick)
{
    CPrizeShow show;
    show.Start();
    EXPECT_TRUE(show.IsRunning());
    EXPECT_EQ(Links(show), 1);
    EXPECT_EQ(g_pSpriteList->GetCount(), 0);

    // Taking itself out only unlinks the show: the object lives on the stack and is still queried
    // below.
    show.Animate();
    EXPECT_FALSE(show.IsRunning());
    EXPECT_EQ(Links(show), 0);
    EXPECT_TRUE(IsRectEmpty(m_world.Dirty()));
}

TEST_F(PrizeShowTest, PauseResumeAndStopKeepEveryPieceLinkedAtMostOnce)
{
    auto pShow = ShowWith({kBitmapPrizeBearBrown, kBitmapPrizeElephant, kBitmapPrizeCar});
    pShow->Start();
    for (int i = 0; i < 20; ++i)
        pShow->Animate();
    const auto pictures = Pictures(*pShow);

    m_world.ClearDirty();
    const Rect shown = UnionOf(pictures);
    pShow->Pause(1);
    EXPECT_TRUE(pShow->IsRunning());
    EXPECT_EQ(Links(*pShow), 0);
    EXPECT_EQ(g_pSpriteList->GetCount(), 0);
    EXPECT_EQ(m_world.Dirty(), shown) << "the pictures must be wiped off the screen";
    // A second pause must find nothing left to unlink and leave the show as it was.
    pShow->Pause(1);
    EXPECT_EQ(Links(*pShow), 0);

    // Resuming twice must not link the show or its pictures a second time.
    pShow->Pause(0);
    pShow->Pause(0);
    EXPECT_TRUE(pShow->IsRunning());
    EXPECT_EQ(Links(*pShow), 1);
    EXPECT_EQ(g_pSpriteList->GetCount(), 3);
    for (CSprite* p : pictures)
        EXPECT_EQ(p->GetLeft(), 320 - p->GetWidth() / 2) << "a resumed show starts from the middle";

    m_world.ClearDirty();
    // Measured while the pictures still exist, as Stop empties the collection.
    const Rect centred = UnionOf(pictures);
    pShow->Stop();
    EXPECT_FALSE(pShow->IsRunning());
    EXPECT_EQ(Links(*pShow), 0);
    EXPECT_EQ(g_pSpriteList->GetCount(), 0);
    EXPECT_EQ(pShow->GetPrizeCount(), 0);
    EXPECT_EQ(m_world.Dirty(), centred);

    // Empty again: the next game collects afresh.
    pShow->AddPrize(kBitmapPrizeBunnyWhite);
    pShow->Start();
    EXPECT_EQ(pShow->GetPrizeCount(), 1);
    EXPECT_EQ(g_pSpriteList->GetCount(), 1);
}

TEST_F(PrizeShowTest, PausingAShowThatIsNotShownChangesNoList)
{
    auto pShow = ShowWith({kBitmapPrizeBearBrown});
    pShow->Pause(1);
    pShow->Stop();
    EXPECT_EQ(Links(*pShow), 0);
    EXPECT_EQ(g_pSpriteList->GetCount(), 0);
    EXPECT_EQ(g_pBoothList->GetCount(), 0);
}

TEST_F(PrizeShowTest, ADeletedShowLeavesNoBoothOrSpriteBehindInAnyState)
{
    // The lambdas capture nothing, so they convert to plain function pointers and each row can
    // carry its own way into a state.
    const struct {
        const char* pszState;
        void (*bring)(CPrizeShow&);
    } states[] = {
        {"collecting", [](CPrizeShow&) {}},
        {"running", [](CPrizeShow& s) { s.Start(); s.Animate(); }},
        {"paused", [](CPrizeShow& s) { s.Start(); s.Pause(1); }},
        {"resumed without a start", [](CPrizeShow& s) { s.Pause(0); }},
        {"stopped", [](CPrizeShow& s) { s.Start(); s.Stop(); }},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.pszState);
        auto pShow = ShowWith({kBitmapPrizeBearBrown, kBitmapPrizeTrain});
        state.bring(*pShow);
        // The destructor has to unlink whatever the state left linked, or the global lists would
        // keep pointers to freed objects.
        pShow.reset();
        EXPECT_EQ(g_pBoothList->GetCount(), 0);
        EXPECT_EQ(g_pSpriteList->GetCount(), 0);
    }
}
