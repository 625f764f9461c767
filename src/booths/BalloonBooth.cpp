// Balloon Festival booth: launching, rising, painting and popping the balloons.
#include "booths/BalloonBooth.h"

#include "booths/ShotReport.h"
#include "graphics/Blit.h"
#include "graphics/Globals.h"
#include "graphics/Sprite.h"
#include "platform/BitmapIds.h"
#include "platform/Random.h"

#include <array>

namespace {

constexpr unsigned kBalloonFlags = SPRITE_TRANSPARENT;

struct BalloonColour {
    unsigned nWhole;  // also the colour id reported for it
    unsigned nPopped;
};

// Indexed by Random() & 7.
constexpr std::array<BalloonColour, 8> kColours{{
    {kBitmapBalloonRed, kBitmapBalloonRedPopped},
    {kBitmapBalloonGreen, kBitmapBalloonGreenPopped},
    {kBitmapBalloonBlue, kBitmapBalloonBluePopped},
    {kBitmapBalloonPurple, kBitmapBalloonPurplePopped},
    {kBitmapBalloonYellow, kBitmapBalloonYellowPopped},
    {kBitmapBalloonOrange, kBitmapBalloonOrangePopped},
    {kBitmapBalloonBrown, kBitmapBalloonBrownPopped},
    {kBitmapBalloonPink, kBitmapBalloonPinkPopped},
}};

}  // namespace

CBalloonBooth::CBalloonBooth(int x, int y) : CBooth(BOOTH_BALLOONS, x, y)
{
    m_pBoard = new CSprite(kBitmapBalloonBoard, kGallerySpriteFlags, x, y);
    m_pBoard->SetPosition(x, y + kBoardHeight - m_pBoard->GetHeight());
    // Clear from the start, as every tick leaves it (its picture is empty anyway): a clear board
    // is drawn from its balloons alone, and its empty picture is never rendered at a zoom.
    m_pBoard->PaintFill(Rect{0, 0, m_pBoard->GetWidth(), m_pBoard->GetHeight()}, qRgb(0, 0, 0));
    g_pSpriteList->AddSprite(m_pBoard);
    m_pString = new CSprite(kBitmapBalloonString, kBalloonFlags, 0, 0);
}

CBalloonBooth::~CBalloonBooth()
{
    m_balloons.DeleteAll();
    delete m_pString;
}

void CBalloonBooth::AddBalloon()
{
    // x first, then the colour.
    const int x = (Random() & 63) + 3;
    const BalloonColour& colour = kColours[static_cast<std::size_t>(Random() & 7)];
    // Enters just below the board's bottom edge.
    auto* pBalloon = new CSprite(colour.nWhole, kBalloonFlags, x, kBoardHeight);
    pBalloon->m_nState = BALLOON_WHOLE;
    if (!m_balloons.AddSprite(pBalloon))
        delete pBalloon;
}

void CBalloonBooth::PaintIntoBoard(const CSprite& sprite)
{
    m_pBoard->PaintSprite(sprite);
}

bool CBalloonBooth::Animate()
{
    m_pBoard->PaintFill(Rect{0, 0, m_pBoard->GetWidth(), m_pBoard->GetHeight()}, qRgb(0, 0, 0));

    if (m_balloons.GetCount() < kMaxBalloons)
        AddBalloon();

    // Removing the balloon just returned is safe: the walk has already moved past it.
    for (CSprite* pBalloon = m_balloons.GetFirst(); pBalloon != nullptr;
         pBalloon = m_balloons.GetNext()) {
        pBalloon->MoveBy(0, -(Random() & 7));
        if (pBalloon->GetTop() + pBalloon->GetHeight() < 1 || pBalloon->m_nState == BALLOON_SHOWN) {
            m_balloons.RemoveSprite(pBalloon);
            delete pBalloon;
            continue;
        }
        PaintIntoBoard(*pBalloon);
        // The string swings on every use, so neighbouring balloons may show different frames.
        m_pString->SetBitmap(m_pString->GetBitmapId() == kBitmapBalloonString
                                 ? kBitmapBalloonStringSwung
                                 : kBitmapBalloonString);
        m_pString->SetPosition(pBalloon->GetLeft() + pBalloon->GetWidth() / 2,
                               pBalloon->GetTop() + pBalloon->GetHeight());
        PaintIntoBoard(*m_pString);
        if (pBalloon->m_nState != BALLOON_WHOLE)
            ++pBalloon->m_nState;
    }

    if (m_balloons.GetCount() != 0)
        m_pBoard->Invalidate();
    return true;
}

int CBalloonBooth::Pop(CSprite* pBalloon)
{
    // Once popped a balloon is only a picture: it cannot be popped (or counted) again.
    if (pBalloon->m_nState != BALLOON_WHOLE)
        return 0;
    pBalloon->m_nState = BALLOON_POPPED;
    // Any picture that is not one of the other whole colours counts as pink.
    BalloonColour found = kColours.back();
    for (const BalloonColour& colour : kColours) {
        if (colour.nWhole == pBalloon->GetBitmapId()) {
            found = colour;
            break;
        }
    }
    pBalloon->SetBitmap(found.nPopped);
    return static_cast<int>(found.nWhole);
}

int CBalloonBooth::PopBalloonsAt(const Rect& rect, const std::function<bool(int nColour)>& fnOnPop)
{
    const Rect onBoard = OffsetRect(rect, -m_pBoard->GetLeft(), -m_pBoard->GetTop());
    int nPopped = 0;
    for (CSprite* pBalloon = m_balloons.GetFirst(); pBalloon != nullptr;
         pBalloon = m_balloons.GetNext()) {
        if (pBalloon->m_nState != BALLOON_WHOLE || !pBalloon->HitTest(onBoard))
            continue;
        const int nColour = Pop(pBalloon);
        ++nPopped;
        if (fnOnPop && !fnOnPop(nColour))
            break;
    }
    return nPopped;
}

bool CBalloonBooth::AnswerShot(const Rect& rect, IShotReport& report)
{
    const int nPopped = PopBalloonsAt(rect, [&](int nColour) {
        // A report that loses the turn ends the shot there, without the pop sound.
        if (report.Report(*this, nColour) == 0)
            return false;
        report.PlayHitSound(*this);
        return true;
    });
    return nPopped != 0;
}
