// The counter's eight target booths for a client size, and one frame tick of every gallery piece.
#pragma once

// Creates the eight target booths at the gallery origin plus their offsets and puts each at the
// head of g_pBoothList, so a walk from the head meets Clowning Around, Flags Of The World, Red Light
// Green Light, Ballon Festival, Rocket To The Stars, The Great Race, Bouncing Balls, Duck Pond.
void BuildGallery(int nWidth, int nHeight);

class CBooth;

// One tick of a target booth or a prize show, chosen by its type id (The Great Race moves only
// while a racer is chosen). Shots in flight are the view's: they land and are resolved there.
void AnimateBooth(CBooth& booth);

// One tick for every target booth and prize show in g_pBoothList.
void AnimateGallery();
