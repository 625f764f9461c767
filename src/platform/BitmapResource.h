// Bitmap resources built into the program, found by id.
#pragma once

#include <cstddef>

// A packed device-independent bitmap as stored: 40-byte header, colour table, bottom-up pixel rows.
struct BitmapResource {
    const unsigned char* pData = nullptr;
    std::size_t nSize = 0;

    explicit operator bool() const { return pData != nullptr && nSize != 0; }
};

// The bitmap resource with this id, or an empty result when the program holds none.
// The bytes stay valid for the life of the program.
BitmapResource FindBitmapResource(unsigned nId);
