// Building the gallery's booths and ticking them.
#include "booths/Gallery.h"

void BuildGallery(int /*nWidth*/, int /*nHeight*/)
{
}

void AnimateGallery()
{
}
