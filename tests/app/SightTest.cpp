// The sight: where the next shot lands, following the gun, away while the board is shown, and
// the Options item that turns it off.
#include "app/ShellFixture.h"
#include "booths/BoothList.h"
#include "booths/Shot.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "graphics/Stage.h"
#include "play/GameState.h"
#include "play/Player.h"
#include "play/PlayerList.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

constexpr int kShowSight = 32806;

Point Centre(const Rect& r)
{
    return Point{r.left + r.Width() / 2, r.top + r.Height() / 2};
}

class SightTest : public ShellFixture {
protected:
    bool SightOnScreen() { return g_pSpriteList->Contains(View().GetSight()); }
    Point SightCentre() { return Centre(View().GetSight()->GetRect()); }

    // The shot fired now, followed until the tick it lands in: the rectangle it lands with.
    Rect LandingOfNextShot()
    {
        View().OnLButtonDown();
        CShot* pShot = nullptr;
        g_pBoothList->ForEach([&](CBooth* p) {
            if (p->GetType() == BOOTH_SHOT)
                pShot = static_cast<CShot*>(p);
        });
        EXPECT_NE(pShot, nullptr);
        for (int i = 0; pShot != nullptr && i < CShot::kFlightSteps; ++i)
            EXPECT_TRUE(pShot->Animate());
        return pShot != nullptr ? pShot->GetRect() : Rect{};
    }
};

}  // namespace

TEST_F(SightTest, TheSightIsOnByDefaultWithItsItemChecked)
{
    EXPECT_TRUE(View().IsSightShown());
    QAction* pItem = m_pFrame->FindAction(kShowSight);
    ASSERT_NE(pItem, nullptr);
    EXPECT_TRUE(pItem->isCheckable());
    EXPECT_TRUE(pItem->isChecked());
    EXPECT_TRUE(SightOnScreen());
}

TEST_F(SightTest, TheSightMarksWhereTheShotLandsForEveryAmmunitionAndGunPose)
{
    // Poses: a fresh gun's first move, a long drag right and down, a drag back up, a still gun.
    const std::vector<std::vector<Point>> drags{
        {{300, 200}}, {{300, 200}, {360, 260}, {520, 330}}, {{500, 400}, {480, 300}, {470, 120}}, {}};
    for (const int nPractice : {32799, 32800, 32801}) {  // Buckshot, Corks, BB's
        for (const auto& drag : drags) {
            Command(nPractice);
            for (const Point& pt : drag)
                View().OnMouseMove(pt.x, pt.y);
            SCOPED_TRACE(::testing::Message() << "practice " << nPractice << ", " << drag.size() << " moves");
            ASSERT_TRUE(SightOnScreen());
            const Point sight = SightCentre();
            EXPECT_EQ(Centre(LandingOfNextShot()), sight);
        }
    }
}

TEST_F(SightTest, TheSightMovesWithTheGunAndLandsWithTheTurnsAmmunition)
{
    CPlayer& ann = *g_pPlayerList->GetFirst();
    ann.SetName("Ann");
    ann.SetAmmunition(AMMO_BUCKSHOT);
    Command(ID_BUY_ONE_TICKET);
    View().OnRButtonDown();
    ASSERT_EQ(g_pGameState->GetMode(), ModePlaying);
    View().OnMouseMove(200, 380);
    const Point first = SightCentre();
    View().OnMouseMove(260, 300);  // up and right: the sight swings ahead of the muzzle
    const Point second = SightCentre();
    EXPECT_NE(second, first);
    const CGun& gun = *g_pStage->GetGun();
    EXPECT_EQ(Centre(CShot::LandingOf(CShot::AimOf(gun, AMMO_BUCKSHOT))), second);
    EXPECT_EQ(Centre(LandingOfNextShot()), second);
}

TEST_F(SightTest, TheSightIsAwayWhileTheBoardIsShown)
{
    g_pPlayerList->GetFirst()->SetName("Ann");
    Command(ID_BUY_ONE_TICKET);  // the board shows the first goal
    EXPECT_FALSE(SightOnScreen());
    View().OnMouseMove(300, 200);
    EXPECT_FALSE(SightOnScreen()) << "moving the gun does not bring it back";
    View().OnRButtonDown();
    EXPECT_TRUE(SightOnScreen());
    // Every shot far from every booth: the only ticket is lost and the game over board shows.
    View().OnMouseMove(6, 6);
    for (int nGuard = 0; g_pGameState->GetMode() == ModePlaying && nGuard < 40; ++nGuard) {
        View().OnLButtonDown();
        Ticks(10);
    }
    ASSERT_TRUE(g_pGameState->IsBoardShown());
    EXPECT_FALSE(SightOnScreen());
    Command(ID_PRACTICE_CORKS);  // practice again
    EXPECT_TRUE(SightOnScreen());
}

TEST_F(SightTest, ShowSightTurnsItOffAndOnAndSurvivesARebuild)
{
    Command(kShowSight);
    EXPECT_FALSE(View().IsSightShown());
    EXPECT_FALSE(m_pFrame->FindAction(kShowSight)->isChecked());
    EXPECT_FALSE(SightOnScreen());
    View().OnMouseMove(300, 200);
    EXPECT_FALSE(SightOnScreen());

    View().SetSightShown(true);  // as a stored setting would
    EXPECT_TRUE(m_pFrame->FindAction(kShowSight)->isChecked());
    EXPECT_TRUE(SightOnScreen());

    m_pFrame->resize(1000, 720);
    QApplication::processEvents();
    EXPECT_TRUE(SightOnScreen()) << "the rebuilt gallery has its sight";
    int nSights = 0;
    for (CSprite* s = g_pSpriteList->GetFirst(); s != nullptr; s = g_pSpriteList->GetNext())
        nSights += s == View().GetSight() ? 1 : 0;
    EXPECT_EQ(nSights, 1);
}
