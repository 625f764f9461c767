// Choosing the zoom and mapping rectangles between logical and device pixels.
#include "graphics/StageLayout.h"

#include <algorithm>
#include <cmath>

StageLayout ChooseStageLayout(int nClientWidth, int nClientHeight, double dDevicePixelRatio)
{
    StageLayout layout;
    const int w = std::max(nClientWidth, 0);
    const int h = std::max(nClientHeight, 0);
    const double dRatio = dDevicePixelRatio > 0 ? dDevicePixelRatio : 1;
    // Quarter steps: 4 w / 640 quarters fit across, 4 h / 480 down.
    int nQuarters = std::max(4, std::min(4 * w / kMinLogicalWidth, 4 * h / kMinLogicalHeight));
    // A zoom so large that 640 x 480 logical pixels would pass the cap is not taken.
    const int nMostQuarters = static_cast<int>(std::floor(4.0 * kMaxStageSide / (kMinLogicalWidth * dRatio)));
    nQuarters = std::max(4, std::min(nQuarters, nMostQuarters));
    layout.dZoom = nQuarters / 4.0;
    layout.dScale = layout.dZoom * dRatio;
    // Past the cap the logical area stops growing; the rest of the window stays black.
    const int nMostLogical = static_cast<int>(std::floor(kMaxStageSide / layout.dScale));
    layout.logical = Size{std::min(static_cast<int>(std::floor(w / layout.dZoom)), nMostLogical),
                          std::min(static_cast<int>(std::floor(h / layout.dZoom)), nMostLogical)};
    layout.device = Size{ToDevice(layout.logical.width, layout.dScale),
                         ToDevice(layout.logical.height, layout.dScale)};
    return layout;
}

int ToDevice(int v, double dScale)
{
    return static_cast<int>(std::lround(v * dScale));
}

Rect ToDeviceCover(const Rect& rect, double dScale)
{
    if (IsRectEmpty(rect))
        return Rect{};
    if (dScale == 1.0)
        return rect;
    return Rect{static_cast<int>(std::floor(rect.left * dScale)),
                static_cast<int>(std::floor(rect.top * dScale)),
                static_cast<int>(std::ceil(rect.right * dScale)) + 1,
                static_cast<int>(std::ceil(rect.bottom * dScale)) + 1};
}

Rect ToLogicalCover(const Rect& rect, double dZoom)
{
    if (IsRectEmpty(rect))
        return Rect{};
    if (dZoom == 1.0)
        return rect;
    return Rect{static_cast<int>(std::floor(rect.left / dZoom)),
                static_cast<int>(std::floor(rect.top / dZoom)),
                static_cast<int>(std::ceil(rect.right / dZoom)),
                static_cast<int>(std::ceil(rect.bottom / dZoom))};
}
