// The darker prize pictures the scenery paints on its walls and ceiling.
#pragma once

#include "graphics/RunPicture.h"

#include <QImage>

#include <memory>

// The picture with every colour darkened, so prizes on the walls and the ceiling recede behind
// the lit targets; the board and the prize shows keep the full pictures. A colour of the game's
// colour table becomes the table's nearest darker colour, anything else is darkened as it is, and
// no pixel turns transparent black or stops being so; a picture with alpha keeps its alpha.
QImage DarkenPrizePicture(const QImage& picture);

// The prize picture of this id at scale S darkened as above, made once for the scenery and kept
// as runs for its next rebuild at that scale (prizes are flat colours with soft edges: their runs
// take a fraction of their pixels); the full picture at that scale is not kept for it. Null for an
// id with no picture.
std::shared_ptr<const CRunPicture> ShadedPrizePicture(unsigned nBitmapId, double dScale);
