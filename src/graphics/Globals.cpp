// Definitions of the graphics world pointers.
#include "graphics/Globals.h"

CDirtyRegion* g_pDirtyRect = nullptr;
Size* g_pScreenSize = nullptr;
CSpriteList* g_pSpriteList = nullptr;
CStage* g_pStage = nullptr;
CPalette* g_pPalette = nullptr;
