// The decoding of the embedded packed bitmaps.
#include "graphics/BitmapImage.h"

#include "platform/BitmapResource.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {

constexpr std::size_t kHeaderSize = 40;

std::int32_t ReadInt32(const unsigned char* p)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p, 4);
    return static_cast<std::int32_t>(v);  // stored little-endian, like the machines we run on
}

std::uint16_t ReadUInt16(const unsigned char* p)
{
    std::uint16_t v = 0;
    std::memcpy(&v, p, 2);
    return v;
}

}  // namespace

QImage DecodePackedBitmap(const unsigned char* pData, std::size_t nSize, BitmapHeader* pHeader)
{
    if (pHeader)
        *pHeader = BitmapHeader{};
    if (pData == nullptr || nSize < kHeaderSize)
        return {};

    const std::int32_t nHeaderSize = ReadInt32(pData);
    const std::int32_t nWidth = ReadInt32(pData + 4);
    const std::int32_t nHeight = ReadInt32(pData + 8);
    const int nBitCount = ReadUInt16(pData + 14);
    const std::int32_t nCompression = ReadInt32(pData + 16);
    if (nHeaderSize < static_cast<std::int32_t>(kHeaderSize) ||
        static_cast<std::size_t>(nHeaderSize) > nSize || nWidth <= 0 || nWidth > 16384 ||
        nHeight == 0 || nHeight > 16384 || nHeight < -16384 || nCompression != 0)
        return {};
    if (nBitCount != 1 && nBitCount != 4 && nBitCount != 8 && nBitCount != 24 && nBitCount != 32)
        return {};

    const bool bBottomUp = nHeight > 0;
    const int nRows = bBottomUp ? nHeight : -nHeight;
    const std::size_t nColors = nBitCount <= 8 ? (std::size_t{1} << nBitCount) : 0;
    const std::size_t nStride = ((static_cast<std::size_t>(nWidth) * nBitCount + 31) / 32) * 4;
    const std::size_t nPixelsAt = static_cast<std::size_t>(nHeaderSize) + 4 * nColors;
    if (nPixelsAt > nSize || nStride * static_cast<std::size_t>(nRows) > nSize - nPixelsAt)
        return {};

    QRgb table[256] = {};
    for (std::size_t i = 0; i < nColors; ++i) {
        const unsigned char* e = pData + nHeaderSize + 4 * i;
        table[i] = qRgb(e[2], e[1], e[0]);
    }

    QImage image(nWidth, nRows, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const unsigned char* pPixels = pData + nPixelsAt;
    for (int y = 0; y < nRows; ++y) {
        const unsigned char* src = pPixels + nStride * static_cast<std::size_t>(bBottomUp ? nRows - 1 - y : y);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        switch (nBitCount) {
        case 8:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = table[src[x]];
            break;
        case 4:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = table[(src[x / 2] >> ((x & 1) ? 0 : 4)) & 0x0f];
            break;
        case 1:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = table[(src[x / 8] >> (7 - (x & 7))) & 1];
            break;
        case 24:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            break;
        default:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
            break;
        }
    }
    if (pHeader)
        *pHeader = BitmapHeader{nWidth, nRows, nBitCount};
    return image;
}

QImage LoadBitmapImage(unsigned nBitmapId, BitmapHeader* pHeader)
{
    // Decoded once per id; QImage shares the pixels until a board paints into its copy, so
    // loading an id again always gives the resource picture back.
    struct Decoded {
        QImage image;
        BitmapHeader header;
    };
    static std::unordered_map<unsigned, Decoded> s_cache;

    auto it = s_cache.find(nBitmapId);
    if (it == s_cache.end()) {
        Decoded d;
        const BitmapResource res = FindBitmapResource(nBitmapId);
        if (res)
            d.image = DecodePackedBitmap(res.pData, res.nSize, &d.header);
        it = s_cache.emplace(nBitmapId, std::move(d)).first;
    }
    if (pHeader)
        *pHeader = it->second.header;
    return it->second.image;
}
