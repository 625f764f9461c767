// The booth list: one walk cursor shared by every walk, and who deletes what.
#include "booths/BoothList.h"

#include "booths/Booth.h"
#include "booths/PrizeShow.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A booth that reports its own deletion.
class CCountedBooth : public CBooth {
public:
    CCountedBooth(int nType, int* pDeleted) : CBooth(nType, 0, 0), m_pDeleted(pDeleted) {}
    ~CCountedBooth() override { ++*m_pDeleted; }

private:
    int* m_pDeleted;
};

std::vector<int> Walk(CBoothList& list)
{
    std::vector<int> types;
    for (CBooth* p = list.GetFirst(); p != nullptr; p = list.GetNext())
        types.push_back(p->GetType());
    return types;
}

}  // namespace

TEST(BoothList, AnEmptyListWalksToNothingAndFindsNothing)
{
    CBoothList list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.FindByType(BOOTH_DUCK), nullptr);
}

TEST(BoothList, HeadAndTailInsertionsGiveTheWalkOrder)
{
    int nDeleted = 0;
    CBoothList list;
    list.AddHead(new CCountedBooth(BOOTH_DUCK, &nDeleted));
    list.AddHead(new CCountedBooth(BOOTH_BALLS, &nDeleted));
    list.AddTail(new CCountedBooth(BOOTH_SHOT, &nDeleted));
    EXPECT_EQ(Walk(list), (std::vector<int>{BOOTH_BALLS, BOOTH_DUCK, BOOTH_SHOT}));
    EXPECT_EQ(list.GetNext(), nullptr);
    list.DeleteAll();
    EXPECT_EQ(nDeleted, 3);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(BoothList, AnInnerWalkMovesTheOuterWalksPlace)
{
    int nDeleted = 0;
    CBoothList list;
    for (int t : {BOOTH_CLOWNS, BOOTH_FLAGS, BOOTH_LIGHT, BOOTH_DUCK})
        list.AddTail(new CCountedBooth(t, &nDeleted));
    ASSERT_EQ(list.GetFirst()->GetType(), BOOTH_CLOWNS);
    // Finding the light leaves the cursor just past it: the outer walk goes on with the duck.
    ASSERT_NE(list.FindByType(BOOTH_LIGHT), nullptr);
    EXPECT_EQ(list.GetNext()->GetType(), BOOTH_DUCK);
    // A search that finds nothing ends the outer walk.
    list.GetFirst();
    EXPECT_EQ(list.FindByType(BOOTH_ROCKET), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
}

TEST(BoothList, TheBoothJustReturnedMayBeRemovedDuringAWalk)
{
    int nDeleted = 0;
    CBoothList list;
    for (int t : {BOOTH_SHOT, BOOTH_DUCK, BOOTH_SHOT, BOOTH_BALLS})
        list.AddTail(new CCountedBooth(t, &nDeleted));
    std::vector<int> seen;
    for (CBooth* p = list.GetFirst(); p != nullptr; p = list.GetNext()) {
        seen.push_back(p->GetType());
        if (p->GetType() == BOOTH_SHOT) {
            list.RemoveBooth(p);
            delete p;
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{BOOTH_SHOT, BOOTH_DUCK, BOOTH_SHOT, BOOTH_BALLS}));
    EXPECT_EQ(Walk(list), (std::vector<int>{BOOTH_DUCK, BOOTH_BALLS}));
    EXPECT_EQ(nDeleted, 2);
}

TEST(BoothList, RemovingABoothThatIsNotListedChangesNothing)
{
    int nDeleted = 0;
    CBoothList list;
    list.AddTail(new CCountedBooth(BOOTH_DUCK, &nDeleted));
    CCountedBooth stranger(BOOTH_BALLS, &nDeleted);
    list.RemoveBooth(&stranger);
    EXPECT_EQ(Walk(list), (std::vector<int>{BOOTH_DUCK}));
}

TEST(BoothList, DeleteAllLetsGoOfAPrizeShowWithoutDeletingIt)
{
    // The show belongs to its player; deleting it here would delete it twice.
    TestWorld world;
    CPrizeShow show;
    g_pBoothList->AddTail(&show);
    g_pBoothList->DeleteAll();
    EXPECT_FALSE(g_pBoothList->Contains(&show));
}
