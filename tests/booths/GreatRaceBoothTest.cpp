// The Great Race: choosing a racer, the player's steps, the computer racers and the end of a race.
#include "booths/GreatRaceBooth.h"
#include "platform/BitmapIds.h"

#include "graphics/Sprite.h"
#include "platform/Random.h"
#include "support/TestWorld.h"

#include <algorithm>

namespace {

constexpr int kX = 137;
constexpr int kY = 135;

// A small shot rectangle over the middle of a racer as it stands now.
Rect ShotAt(const CSprite& racer)
{
    const int x = (racer.GetLeft() + racer.GetRight()) / 2;
    const int y = (racer.GetTop() + racer.GetBottom()) / 2;
    return Rect{x - 2, y - 2, x + 2, y + 2};
}

class GreatRaceBoothTest : public WorldTest {
protected:
    CGreatRaceBooth m_booth{kX, kY};
};

}  // namespace

TEST_F(GreatRaceBoothTest, RacersStandOnTheirLanesAtTheStartWithNoRacerChosen)
{
    const unsigned anBitmap[] = {kBitmapRacerHorse, kBitmapRacerCar, kBitmapRacerBike};
    const int anTop[] = {kY, kY + 26, kY + 51};
    for (int i = 0; i < CGreatRaceBooth::kRacerCount; ++i) {
        const CSprite* pRacer = m_booth.GetRacer(i);
        EXPECT_EQ(pRacer->GetBitmapId(), anBitmap[i]) << i;
        EXPECT_EQ(pRacer->GetLeft(), kX) << i;
        EXPECT_EQ(pRacer->GetTop(), anTop[i]) << i;
        EXPECT_EQ(m_booth.GetFinish(*pRacer), kX + 155) << i;
        EXPECT_TRUE(g_pSpriteList->Contains(pRacer)) << i;
    }
    EXPECT_EQ(m_booth.GetChosenRacer(), nullptr);
    EXPECT_EQ(m_booth.GetType(), BOOTH_RACE);
}

TEST_F(GreatRaceBoothTest, EightHitsWinTheRaceStoppingAtTheFinishAndANinthHitWinsNothingMore)
{
    CSprite* pRacer = m_booth.GetRacer(1);
    for (int nHit = 1; nHit <= 8; ++nHit) {
        const Rect before = pRacer->GetRect();
        m_world.ClearDirty();
        const CGreatRaceBooth::ShotResult result = m_booth.OnShot(ShotAt(*pRacer));
        EXPECT_TRUE(result.bHit) << nHit;
        EXPECT_TRUE(result.bMoved) << nHit;
        EXPECT_EQ(result.bWon, nHit == 8) << nHit;
        EXPECT_EQ(m_booth.GetChosenRacer(), pRacer);
        EXPECT_EQ(pRacer->GetLeft(), kX + std::min(20 * nHit, 155)) << nHit;
        // The first hit also puts every racer back on the start line.
        if (nHit > 1) {
            EXPECT_EQ(m_world.Dirty(), UnionRect(before, pRacer->GetRect())) << nHit;
        }
    }
    EXPECT_EQ(pRacer->m_nState, 1);

    // Before the next tick resets the race, the racer at the finish is still the chosen one.
    const CGreatRaceBooth::ShotResult ninth = m_booth.OnShot(ShotAt(*pRacer));
    EXPECT_TRUE(ninth.bHit);
    EXPECT_FALSE(ninth.bWon);
    EXPECT_EQ(pRacer->GetLeft(), kX + 155);
    EXPECT_FALSE(m_booth.Advance());

    m_booth.Animate();
    EXPECT_EQ(m_booth.GetChosenRacer(), nullptr);
    for (int i = 0; i < CGreatRaceBooth::kRacerCount; ++i) {
        EXPECT_EQ(m_booth.GetRacer(i)->GetLeft(), kX) << i;
        EXPECT_EQ(m_booth.GetRacer(i)->m_nState, 0) << i;
    }
}

TEST_F(GreatRaceBoothTest, AComputerRacerReachingTheFinishEndsTheRaceAndThePlayerMustChooseAgain)
{
    CSprite* pMine = m_booth.GetRacer(0);
    ASSERT_FALSE(m_booth.OnShot(ShotAt(*pMine)).bWon);
    ASSERT_EQ(pMine->GetLeft(), kX + 20);

    int nTicks = 0;
    while (m_booth.IsRacing() && nTicks < 1000) {
        m_booth.Animate();
        ++nTicks;
        if (m_booth.IsRacing()) {
            // Only shots move the player's racer; the others creep 0 to 3 pixels a tick.
            EXPECT_EQ(pMine->GetLeft(), kX + 20);
            for (int i = 1; i < CGreatRaceBooth::kRacerCount; ++i)
                EXPECT_LE(m_booth.GetRacer(i)->GetLeft(), kX + 3 * nTicks);
        }
    }
    EXPECT_FALSE(m_booth.IsRacing());
    EXPECT_GE(nTicks, 52);
    for (int i = 0; i < CGreatRaceBooth::kRacerCount; ++i) {
        EXPECT_EQ(m_booth.GetRacer(i)->GetLeft(), kX) << i;
        EXPECT_EQ(m_booth.GetRacer(i)->m_nState, 0) << i;
    }

    // The next hit starts a new race, with whichever racer it meets.
    const CGreatRaceBooth::ShotResult result = m_booth.OnShot(ShotAt(*m_booth.GetRacer(2)));
    EXPECT_TRUE(result.bMoved);
    EXPECT_EQ(m_booth.GetChosenRacer(), m_booth.GetRacer(2));
}

TEST_F(GreatRaceBoothTest, TheComputerRacersCreepInLaneOrderOneDrawEach)
{
    m_booth.OnShot(ShotAt(*m_booth.GetRacer(1)));
    // A seed whose first two steps differ, so the lane order shows.
    unsigned nSeed = 1;
    int nFirst = 0;
    int nSecond = 0;
    for (;; ++nSeed) {
        SeedRandom(nSeed);
        nFirst = Random() & 3;
        nSecond = Random() & 3;
        if (nFirst != nSecond)
            break;
    }
    SeedRandom(nSeed);
    m_booth.Animate();
    EXPECT_EQ(m_booth.GetRacer(0)->GetLeft(), kX + nFirst);
    EXPECT_EQ(m_booth.GetRacer(1)->GetLeft(), kX + 20) << "the player's racer moves only when shot";
    EXPECT_EQ(m_booth.GetRacer(2)->GetLeft(), kX + nSecond);
}

TEST_F(GreatRaceBoothTest, AShotOverTwoLanesCountsForTheUpperRacer)
{
    struct Case {
        Rect shot;
        int nChosen;
    };
    // Racers span kY..kY+21, kY+26..kY+46 and kY+51..kY+71.
    const Case cases[] = {
        {{kX + 10, kY + 15, kX + 20, kY + 30}, 0},
        {{kX + 10, kY + 40, kX + 20, kY + 55}, 1},
        {{kX + 10, kY, kX + 20, kY + 71}, 0},
        {{kX + 49, kY + 70, kX + 60, kY + 80}, 2},
    };
    for (const Case& c : cases) {
        m_booth.ResetRace();
        EXPECT_TRUE(m_booth.OnShot(c.shot).bHit);
        ASSERT_EQ(m_booth.GetChosenRacer(), m_booth.GetRacer(c.nChosen)) << c.nChosen;
        EXPECT_EQ(m_booth.GetChosenRacer()->GetLeft(), kX + 20);
    }
}

TEST_F(GreatRaceBoothTest, AHitOnAnotherRacerUsesTheShotWithoutMovingAnything)
{
    m_booth.OnShot(ShotAt(*m_booth.GetRacer(0)));
    const CGreatRaceBooth::ShotResult other = m_booth.OnShot(ShotAt(*m_booth.GetRacer(2)));
    EXPECT_TRUE(other.bHit);
    EXPECT_FALSE(other.bMoved);
    EXPECT_FALSE(other.bWon);
    EXPECT_EQ(m_booth.GetChosenRacer(), m_booth.GetRacer(0));
    EXPECT_EQ(m_booth.GetRacer(0)->GetLeft(), kX + 20);
    EXPECT_EQ(m_booth.GetRacer(2)->GetLeft(), kX);

    // Between the lanes and just right of every racer nothing is hit (racer 0 now spans
    // kX+20..kX+70, the others kX..kX+50).
    for (const Rect& miss : {Rect{kX, kY + 21, kX + 50, kY + 26}, Rect{kX + 70, kY, kX + 80, kY + 21},
                             Rect{kX + 50, kY + 26, kX + 60, kY + 71}})
        EXPECT_FALSE(m_booth.OnShot(miss).bHit);
}
