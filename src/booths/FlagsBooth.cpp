// The Flags Of The World booth: the wheel's steps, its target regions and which flag sits where.
#include "booths/FlagsBooth.h"

#include "booths/ShotReport.h"
#include "graphics/Globals.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "platform/Random.h"

namespace {

constexpr int kRegionCount = 4;
constexpr int kPositions = static_cast<int>(CFlagsBooth::kLastWheel - CFlagsBooth::kFirstWheel) + 1;

// Odd positions carry the flags on the sides, even ones on the corners. The regions are tested in
// this order; the bottom side region is a pixel narrower than the top one, as the art has it.
constexpr Rect kRegions[2][kRegionCount] = {
    {{22, 1, 43, 11}, {52, 22, 63, 43}, {22, 53, 42, 63}, {1, 22, 11, 42}},  // top, right, bottom, left
    {{3, 3, 23, 23}, {42, 3, 62, 23}, {42, 42, 62, 62}, {3, 42, 23, 62}},  // the four corners, clockwise
};

// At position kFirstWheel + k every flag sits k eighths clockwise from where the first shows it.
constexpr int kFlags[kPositions][kRegionCount] = {
    {134, 132, 133, 131},  // 0
    {131, 134, 132, 133},  // 45
    {131, 134, 132, 133},  // 90
    {133, 131, 134, 132},  // 135
    {133, 131, 134, 132},  // 180
    {132, 133, 131, 134},  // 225
    {132, 133, 131, 134},  // 270
    {134, 132, 133, 131},  // 315
};

bool IsWheel(unsigned nBitmap)
{
    return nBitmap >= CFlagsBooth::kFirstWheel && nBitmap <= CFlagsBooth::kLastWheel;
}

}  // namespace

CFlagsBooth::CFlagsBooth(int x, int y) : CBooth(BOOTH_FLAGS, x, y)
{
    m_pWheel = new CSprite(kFirstWheel, kGallerySpriteFlags, x, y);
    g_pSpriteList->AddSprite(m_pWheel);
}

int CFlagsBooth::FlagAt(unsigned nWheelBitmap, int nRegion)
{
    if (!IsWheel(nWheelBitmap) || nRegion < 0 || nRegion >= kRegionCount)
        return 0;
    return kFlags[nWheelBitmap - kFirstWheel][nRegion];
}

Rect CFlagsBooth::RegionAt(unsigned nWheelBitmap, int nRegion)
{
    if (!IsWheel(nWheelBitmap) || nRegion < 0 || nRegion >= kRegionCount)
        return {};
    return kRegions[(nWheelBitmap - kFirstWheel) & 1][nRegion];
}

bool CFlagsBooth::Animate()
{
    if (m_nTickCount != kRestTicks && m_nSpinBoost == 0) {
        ++m_nTickCount;
        return true;
    }

    const unsigned nBitmap = m_pWheel->GetBitmapId();
    unsigned nNext = 0;
    if (m_nDirection == 1)
        nNext = nBitmap >= kLastWheel ? kFirstWheel : nBitmap + 1;
    else
        nNext = nBitmap <= kFirstWheel ? kLastWheel : nBitmap - 1;
    // The wheel keeps its place and size; only its picture changes.
    m_pWheel->SetBitmap(nNext);
    m_pWheel->Invalidate();

    m_nTickCount = 0;
    if (m_nSpinBoost > 0)
        --m_nSpinBoost;
    return true;
}

int CFlagsBooth::HitTest(const Rect& rect)
{
    const unsigned nBitmap = m_pWheel->GetBitmapId();
    const Point& origin = GetOrigin();
    for (int i = 0; i < kRegionCount; ++i) {
        const Rect region = OffsetRect(RegionAt(nBitmap, i), origin.x, origin.y);
        if (RectsMeet(region, rect)) {
            m_nDirection = m_nDirection == 1 ? 0 : 1;
            m_nSpinBoost = (Random() & 31) + 8;
            return FlagAt(nBitmap, i);
        }
    }
    return 0;
}

bool CFlagsBooth::AnswerShot(const Rect& rect, IShotReport& report)
{
    return AnswerWith(HitTest(rect), report);
}
