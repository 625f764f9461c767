// The darker prize pictures the scenery paints on its walls and ceiling.
#pragma once

#include <QImage>

// The picture with every colour darkened, so prizes on the walls and the ceiling recede behind
// the lit targets; the board and the prize shows keep the full pictures. A colour of the game's
// colour table becomes the table's nearest darker colour, anything else is darkened as it is, and
// no pixel turns transparent black or stops being so; a picture with alpha keeps its alpha.
QImage DarkenPrizePicture(const QImage& picture);

// The darker picture of the bitmap of this id at scale S, pixel for pixel what
// DarkenPrizePicture(ScaledPicture(id, S)) gives, kept for the next rebuild.
QImage DarkPrizePicture(unsigned nBitmapId, double dScale);
