// The gallery of eight booths built for a client size, and its frame tick.
#include "booths/BoothTypes.h"
#include "booths/Gallery.h"
#include "booths/ShotReport.h"

#include "booths/Booth.h"
#include "booths/BoothList.h"
#include "booths/DuckPondBooth.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "play/FrameTick.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

class GalleryTest : public WorldTest {};

TEST_F(GalleryTest, AWalkFromTheHeadMeetsTheBoothsInTheCountersOrder)
{
    BuildGallery(640, 480);
    std::vector<int> types;
    for (CBooth* p = g_pBoothList->GetFirst(); p != nullptr; p = g_pBoothList->GetNext())
        types.push_back(p->GetType());
    EXPECT_EQ(types, (std::vector<int>{BOOTH_CLOWNS, BOOTH_FLAGS, BOOTH_LIGHT, BOOTH_BALLOONS,
                                       BOOTH_ROCKET, BOOTH_RACE, BOOTH_BALLS, BOOTH_DUCK}));
}

TEST_F(GalleryTest, EveryBoothStandsAtTheOriginPlusItsOffset)
{
    BuildGallery(640, 480);  // origin (132, 65)
    const std::map<int, Point> expected{
        {BOOTH_DUCK, {137, 70}},    {BOOTH_BALLS, {137, 100}},  {BOOTH_RACE, {137, 135}},
        {BOOTH_ROCKET, {347, 70}},  {BOOTH_BALLOONS, {402, 70}}, {BOOTH_LIGHT, {137, 215}},
        {BOOTH_FLAGS, {207, 215}},  {BOOTH_CLOWNS, {277, 215}},
    };
    std::map<int, Point> actual;
    for (CBooth* p = g_pBoothList->GetFirst(); p != nullptr; p = g_pBoothList->GetNext())
        actual[p->GetType()] = p->GetOrigin();
    EXPECT_EQ(actual, expected);
}

TEST_F(GalleryTest, TwoHundredTicksKeepEveryBoothInsideTheCounterAndMoveIt)
{
    BuildGallery(640, 480);
    const Rect counter{137, 70, 502, 280};  // (X0 + 5, Y0 + 5) to (X0 + 370, Y0 + 215)
    std::map<CSprite*, Rect> start;
    for (CSprite* s = g_pSpriteList->GetFirst(); s != nullptr; s = g_pSpriteList->GetNext())
        start[s] = s->GetRect();
    int nChanged = 0;
    for (int tick = 0; tick < 200; ++tick) {
        FrameTick();
        for (CSprite* s = g_pSpriteList->GetFirst(); s != nullptr; s = g_pSpriteList->GetNext()) {
            ASSERT_EQ(IntersectRect(s->GetRect(), counter), s->GetRect()) << "tick " << tick;
        }
    }
    for (CSprite* s = g_pSpriteList->GetFirst(); s != nullptr; s = g_pSpriteList->GetNext())
        nChanged += start.count(s) && !(start[s] == s->GetRect()) ? 1 : 0;
    EXPECT_GE(nChanged, 4);  // duck, balls, light at least; boards repaint in place
    EXPECT_FALSE(IsRectEmpty(m_world.Dirty()));
}

TEST_F(GalleryTest, RebuildingTheGalleryFreesEverythingOnce)
{
    // Under AddressSanitizer a double delete or a leak fails here.
    for (const Size& s : {Size{640, 480}, Size{300, 200}, Size{1, 1}, Size{1920, 1080}}) {
        g_pBoothList->DeleteAll();
        g_pSpriteList->DeleteAll();
        BuildGallery(s.width, s.height);
        for (int i = 0; i < 20; ++i)
            FrameTick();
    }
    EXPECT_EQ(g_pBoothList->GetCount(), 8);
}

namespace {

// Reports nothing and plays nothing: the booths answer a shot without a referee.
class SilentReport : public IShotReport {
public:
    int Report(const CBooth& /*booth*/, int /*nValue*/) override { return 1; }
    void PlayHitSound(const CBooth& /*booth*/) override {}
};

}  // namespace

// Each booth, in the gallery's creation order, animated and shot all over for a while, then
// deleted: the sprites it linked into the sprite list stay there (and are freed there once, which
// AddressSanitizer checks); what it made for itself goes with it (LeakSanitizer checks).
TEST(BoothOwnership, ADeletedBoothLeavesTheSpritesItLinkedToTheSpriteList)
{
    struct Case {
        BoothType nType;
        int nLinkedSprites;
    };
    constexpr Case kCases[] = {
        {BOOTH_DUCK, 1},      // the duck
        {BOOTH_BALLS, 3},     // the balls
        {BOOTH_RACE, 3},      // the racers
        {BOOTH_ROCKET, 1},    // the rocket; its burst is the same sprite
        {BOOTH_BALLOONS, 1},  // the board; the balloons and the string are the booth's own
        {BOOTH_LIGHT, 1},     // the light
        {BOOTH_FLAGS, 1},     // the wheel
        {BOOTH_CLOWNS, 1},    // the board; the clowns are the booth's own
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.nType);
        TestWorld world;
        const BoothInfo& info = *FindBoothInfo(c.nType);
        CBooth* pBooth = MakeBooth(c.nType, 10, 10);
        ASSERT_NE(pBooth, nullptr);
        ASSERT_TRUE(g_pBoothList->AddHead(pBooth));
        EXPECT_EQ(g_pSpriteList->GetCount(), c.nLinkedSprites);

        SilentReport report;
        const Rect whole{10, 10, 10 + info.area.width, 10 + info.area.height};
        int nHits = 0;
        for (int nTick = 0; nTick < 60; ++nTick) {
            pBooth->Animate();
            if (nTick % 4 == 0 && pBooth->AnswerShot(whole, report))
                ++nHits;
        }
        EXPECT_GT(nHits, 0) << "the shots must reach the booth's pieces";
        const int nListed = g_pSpriteList->GetCount();
        EXPECT_EQ(nListed, c.nLinkedSprites);

        g_pBoothList->DeleteAll();
        EXPECT_EQ(g_pSpriteList->GetCount(), nListed);
        g_pSpriteList->DeleteAll();
    }
    EXPECT_EQ(MakeBooth(BOOTH_SHOT, 0, 0), nullptr);
}
