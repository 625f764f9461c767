// The graphics part of the shared world: one object each, created by the document (or a test).
#pragma once

#include "platform/Rect.h"

class CSpriteList;
class CStage;
class CPalette;

// The area still to be recomposed and copied at the next paint; grown by CSprite::Invalidate.
extern Rect* g_pDirtyRect;
// Client width and height, written by the view on every resize.
extern Size* g_pScreenSize;
// Every sprite the frame redraw draws, in drawing order.
extern CSpriteList* g_pSpriteList;
// The composition surface with the scenery and the gun; re-created with every gallery rebuild.
extern CStage* g_pStage;
// The game palette built from the palette bitmap.
extern CPalette* g_pPalette;
