// The zoom chosen from the window's size, and the mapping between logical and device pixels.
#pragma once

#include "platform/Rect.h"

// The smallest logical client area the gallery is laid out for.
constexpr int kMinLogicalWidth = 640;
constexpr int kMinLogicalHeight = 480;

// The longest side of the stage's frame in device pixels: whatever size the window system gives,
// the stage's two pictures take at most 2 x 256 MB; the window is black beyond them.
constexpr int kMaxStageSide = 8192;

struct StageLayout {
    double dZoom = 1;   // Z: window pixels per logical pixel
    double dScale = 1;  // S: device pixels per logical pixel, Z times the device pixel ratio
    Size logical;       // what the game plays in
    Size device;        // the stage's frame, round(logical x S)
};

// For a client area in window pixels: Z is the largest step of 0.25, at least 1, that leaves a
// logical area of at least 640 x 480; a smaller client plays at 1 in whatever it has. Neither Z
// nor the logical area grows past what keeps the device size within kMaxStageSide.
StageLayout ChooseStageLayout(int nClientWidth, int nClientHeight, double dDevicePixelRatio);

// A logical coordinate at scale S: round(v S).
int ToDevice(int v, double dScale);
// A logical rectangle at scale S, widened to whole device pixels and one more to the right and
// below, so it covers every picture drawn inside it at (round(x S), round(y S)) with its size
// rounded on its own.
Rect ToDeviceCover(const Rect& rect, double dScale);
// The logical rectangle that covers a rectangle of window pixels at zoom Z.
Rect ToLogicalCover(const Rect& rect, double dZoom);
