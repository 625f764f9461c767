// The game's pictures at the stage's scale: the embedded bitmaps at 1, renderings of their vector
// sources at any other scale.
#pragma once

#include "graphics/RunPicture.h"

#include <QImage>

#include <memory>

// The picture of this id at scale S. At 1 it is the embedded 8-bit bitmap (RGB32, black is
// transparent); at any other scale the bitmap's source rendered at round(w S) x round(h S)
// (ARGB32 premultiplied, alpha where the source has it). Rendered on first use and kept for the
// two scales last asked for; a null image for an id with no picture. The reference holds until a
// third scale is asked for.
const QImage& ScaledPicture(unsigned nBitmapId, double dScale);
// The same picture without keeping it: the one kept if it is there, else rendered for the caller
// alone (who keeps what it makes of it instead).
QImage ScaledPictureUnkept(unsigned nBitmapId, double dScale);

// ScaledPictureUnkept for a job on a helper thread while the game's thread waits: the same
// picture at any scale but 1, or a null image where only the game's thread makes it (at 1, where
// the bitmaps are decoded into a cache of that thread's; an id with no source; a source with
// lettering, for which a helper would load fonts of its own).
QImage ScaledPictureUnkeptOnHelper(unsigned nBitmapId, double dScale);

// The size ScaledPicture gives for this id at scale S, without rendering the picture (0 x 0 for an
// id with no picture): the drawing stays at its place when the picture itself is not needed.
QSize ScaledPictureSize(unsigned nBitmapId, double dScale);

// The same picture kept as runs in place of the picture itself: for the big flat pictures copied
// whole once a build (the back wall, the curtains), which cost a small part of their pixels so.
// Kept for the two scales last asked for, as above; null for an id with no picture.
std::shared_ptr<const CRunPicture> ScaledRunPicture(unsigned nBitmapId, double dScale);

// True for the pictures the stage blends by alpha rather than keying out black.
inline bool HasAlpha(const QImage& image)
{
    return image.format() == QImage::Format_ARGB32_Premultiplied;
}
