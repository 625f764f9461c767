// The counter's eight target booths for a client size.
#pragma once

class CBooth;

// Creates the eight target booths at the gallery origin plus their offsets and puts each at the
// head of g_pBoothList, so a walk from the head meets Clowning Around, Flags Of The World, Red Light
// Green Light, Balloon Festival, Rocket To The Stars, The Great Race, Bouncing Balls, Duck Pond.
void BuildGallery(int nWidth, int nHeight);

// A new target booth of this type (BOOTH_BALLOONS to BOOTH_CLOWNS) at (x, y), its sprites linked
// into g_pSpriteList; null for any other type.
CBooth* MakeBooth(int nType, int x, int y);
