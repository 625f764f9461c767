// The embedded packed bitmaps decoded into pictures.
#pragma once

#include <QImage>

#include <cstddef>

// Fields of the packed bitmap header that the game looks at.
struct BitmapHeader {
    int nWidth = 0;
    int nHeight = 0;
    int nBitCount = 0;
};

// Decodes a packed 8-bit (or 1/4/24/32-bit) bitmap into an RGB32 picture; a null image for anything
// malformed or truncated. Decoded pictures are kept per id and shared until someone paints into one.
QImage LoadBitmapImage(unsigned nBitmapId, BitmapHeader* pHeader = nullptr);

// Decodes a packed bitmap from raw bytes (what LoadBitmapImage does for one resource).
QImage DecodePackedBitmap(const unsigned char* pData, std::size_t nSize, BitmapHeader* pHeader);
