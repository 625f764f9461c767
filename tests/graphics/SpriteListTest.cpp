// The sprite list: ownership and the one walk cursor.
#include "graphics/SpriteList.h"
#include "platform/BitmapIds.h"

#include "graphics/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

// Exercises linking, unlinking and the single cursor that GetFirst puts at the head and GetNext
// moves on. The sprites come from new because the list deletes whatever is still linked when it is
// destroyed, while a sprite taken out with RemoveSprite is the caller's to delete. With nothing
// linked, both walk calls give null.
TEST(SpriteList, AnEmptyListWalksToNothing)
{
    CSpriteList list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(SpriteList, WalksInLinkOrderAndEndsWithNull)
{
    CSpriteList list;
    auto* a = new CSprite(kBitmapBuckshot, 0, 0, 0);
    auto* b = new CSprite(kBitmapBuckshot, 0, 0, 0);
    auto* c = new CSprite(kBitmapBuckshot, 0, 0, 0);
    for (CSprite* p : {a, b, c})
        EXPECT_TRUE(list.AddSprite(p));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetFirst(), a);
    EXPECT_EQ(list.GetNext(), b);
    EXPECT_EQ(list.GetNext(), c);
    EXPECT_EQ(list.GetNext(), nullptr);
    // Asking again past the end stays at null and does not wrap round to the first sprite.
    EXPECT_EQ(list.GetNext(), nullptr);
}

TEST(SpriteList, TheSpriteJustReturnedMayBeUnlinkedAndDeletedDuringAWalk)
{
    CSpriteList list;
    std::vector<CSprite*> all;
    for (int i = 0; i < 4; ++i) {
        all.push_back(new CSprite(kBitmapBuckshot, 0, i, 0));
        list.AddSprite(all.back());
    }
    std::vector<CSprite*> seen;
    for (CSprite* p = list.GetFirst(); p != nullptr; p = list.GetNext()) {
        seen.push_back(p);
        // Takes out one sprite from the middle and the last one. As p is deleted before GetNext
        // runs, the walk must go on without touching it.
        if (p == all[1] || p == all[3]) {
            list.RemoveSprite(p);
            delete p;
        }
    }
    // Only addresses are compared here, since entries 1 and 3 point to sprites already deleted.
    EXPECT_EQ(seen, all);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetFirst(), all[0]);
    EXPECT_EQ(list.GetNext(), all[2]);
}

TEST(SpriteList, AnInnerWalkRestartsTheOuterOne)
{
    CSpriteList list;
    auto* a = new CSprite(kBitmapBuckshot, 0, 0, 0);
    auto* b = new CSprite(kBitmapBuckshot, 0, 0, 0);
    list.AddSprite(a);
    list.AddSprite(b);
    EXPECT_EQ(list.GetFirst(), a);
    EXPECT_EQ(list.GetFirst(), a);  // the inner walk moves the one cursor
    EXPECT_EQ(list.GetNext(), b);
}

TEST(SpriteList, RemovingASpriteThatIsNotLinkedChangesNothing)
{
    CSpriteList list;
    auto* a = new CSprite(kBitmapBuckshot, 0, 0, 0);
    // Lives on the stack, so it must not end up linked: the list's destructor would delete it.
    CSprite stranger(kBitmapBuckshot, 0, 0, 0);
    list.AddSprite(a);
    list.RemoveSprite(&stranger);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(list.Contains(a));
    list.RemoveSprite(a);
    EXPECT_EQ(list.GetCount(), 0);
    // RemoveSprite only unlinks, so the test has to free the sprite itself.
    delete a;
}

TEST(SpriteList, DeleteAllDeletesEveryLinkedSprite)
{
    // Under AddressSanitizer a leak or a double delete here fails the run.
    CSpriteList list;
    for (int i = 0; i < 12; ++i)
        list.AddSprite(new CSprite(kBitmapCork, kGallerySpriteFlags, i, i));
    list.DeleteAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetFirst(), nullptr);
    list.AddSprite(new CSprite(kBitmapCork, kGallerySpriteFlags, 0,
                               0));  // the destructor deletes what is left
}
