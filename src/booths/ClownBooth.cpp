// The Clowning Around booth: its private clowns, their board and the knock-down timer.
#include "booths/ClownBooth.h"

#include "booths/ShotReport.h"
#include "graphics/Blit.h"
#include "graphics/Globals.h"
#include "graphics/Sprite.h"
#include "platform/BitmapIds.h"

namespace {

// Clowns live in a private list in board coordinates and are painted into one board sprite, the
// only piece the global sprite list gets. A shot swaps the picture of each standing clown it meets
// and starts a timer, which Animate advances until it deletes the downed ones. Changes to the
// clowns show only after RedrawBoard.
constexpr int kBoardSize = 65;
constexpr Point kClownPlaces[CClownBooth::kClownCount] = {
    {1, 2}, {22, 2}, {43, 2}, {1, 33}, {22, 33}, {43, 33},
};

}  // namespace

CClownBooth::CClownBooth(int x, int y) : CBooth(BOOTH_CLOWNS, x, y)
{
    m_pBoard = new CSprite(kBitmapClownBoard, kGallerySpriteFlags, x, y);
    g_pSpriteList->AddSprite(m_pBoard);
    RebuildClowns();
    RedrawBoard();
}

CClownBooth::~CClownBooth()
{
    m_clowns.DeleteAll();
}

void CClownBooth::RebuildClowns()
{
    m_clowns.DeleteAll();
    for (const Point& pt : kClownPlaces) {
        auto* pClown = new CSprite(kBitmapClownStanding, kGallerySpriteFlags, pt.x, pt.y);
        if (!m_clowns.AddSprite(pClown))
            delete pClown;
    }
}

void CClownBooth::RedrawBoard()
{
    // Without this fill, deleted clowns would stay painted on the board.
    m_pBoard->PaintFill(Rect{0, 0, kBoardSize, kBoardSize}, qRgb(0, 0, 0));
    for (CSprite* pClown = m_clowns.GetFirst(); pClown != nullptr; pClown = m_clowns.GetNext())
        m_pBoard->PaintSprite(*pClown);
    m_pBoard->Invalidate();
}

bool CClownBooth::Animate()
{
    // The tick that deletes the last clown leaves the board bare; the next one refills it here.
    if (m_clowns.GetCount() == 0) {
        RebuildClowns();
        RedrawBoard();
    }
    if (m_nKnockDown == 0)
        return true;
    if (m_nKnockDown == 1) {
        m_nKnockDown = 2;
        return true;
    }
    m_nKnockDown = 0;
    // Unlinking the clown just returned keeps the walk valid.
    for (CSprite* pClown = m_clowns.GetFirst(); pClown != nullptr; pClown = m_clowns.GetNext()) {
        if (pClown->GetBitmapId() == kBitmapClownDown) {
            m_clowns.RemoveSprite(pClown);
            delete pClown;
        }
    }
    RedrawBoard();
    return true;
}

int CClownBooth::HitTest(const Rect& rect)
{
    const Point& origin = GetOrigin();
    int nCount = 0;
    for (CSprite* pClown = m_clowns.GetFirst(); pClown != nullptr; pClown = m_clowns.GetNext()) {
        // A clown already down stays down until it is cleared and is not counted a second time.
        if (pClown->GetBitmapId() == kBitmapClownDown)
            continue;
        // With the origin at (145, 150), the clown at {22, 33} is tested at (167, 183).
        if (RectsMeet(OffsetRect(pClown->GetRect(), origin.x, origin.y), rect)) {
            // A new hit at 2 goes back to 1, so clowns downed earlier wait and are cleared
            // together with the new ones.
            m_nKnockDown = 1;
            pClown->SetBitmap(kBitmapClownDown);
            ++nCount;
        }
    }
    RedrawBoard();
    return nCount;
}

bool CClownBooth::AnswerShot(const Rect& rect, IShotReport& report)
{
    // Two clowns hit by one shot give a single report of 2 and one sound.
    return AnswerWith(HitTest(rect), report);
}
