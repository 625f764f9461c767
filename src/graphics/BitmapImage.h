// The embedded packed bitmaps decoded into pictures.
#pragma once

#include <QImage>

#include <cstddef>
#include <functional>

// Fields of the packed bitmap header that the game looks at.
struct BitmapHeader {
    int nWidth = 0;
    int nHeight = 0;
    int nBitCount = 0;
};

// Decodes a packed 8-bit (or 1/4/24/32-bit) bitmap into an RGB32 picture; a null image for anything
// malformed or truncated. Decoded pictures are kept per id and shared until someone paints into one.
QImage LoadBitmapImage(unsigned nBitmapId, BitmapHeader* pHeader = nullptr);
// The kept decoded picture itself, for reading at once (it lives as long as the program).
const QImage& KeptBitmapImage(unsigned nBitmapId);

// The header of the bitmap of this id, read without decoding its pixels: what LoadBitmapImage
// reports for it (zeros for an id with no picture or a malformed one).
BitmapHeader ReadBitmapHeader(unsigned nBitmapId);

// Decodes the bitmap of this id with every colour passed through fnColour on the way, as if each
// pixel of LoadBitmapImage's picture were: an 8-bit bitmap maps its colour table once, so it
// costs what decoding does. Not kept; a null image for an id with no picture.
QImage LoadBitmapImageMapped(unsigned nBitmapId, const std::function<QRgb(QRgb)>& fnColour);

// Decodes a packed bitmap from raw bytes (what LoadBitmapImage does for one resource).
QImage DecodePackedBitmap(const unsigned char* pData, std::size_t nSize, BitmapHeader* pHeader);
