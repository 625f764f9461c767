// The darker prize pictures the scenery paints on its walls and ceiling.
#pragma once

#include "graphics/RunPicture.h"

#include <QImage>

#include <memory>
#include <vector>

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

// Makes the shaded prizes of these ids at scale S that are not kept yet, as many at once as Qt has
// helper threads, while this thread waits: at a new zoom the scenery's prizes are drawn anew, and
// one after another they kept the game's thread waiting longest. What a helper cannot make is left
// for ShadedPrizePicture to make when it is asked for.
void PrepareShadedPrizes(std::vector<unsigned> ids, double dScale);
