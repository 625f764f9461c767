// The decoding of the embedded packed bitmaps.
#include "graphics/BitmapImage.h"

#include "platform/BitmapResource.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace {

// The shortest header accepted. ReadLayout reads its fields from the first 18 bytes and the
// compression up to byte 20, so this one size check covers them all.
constexpr std::size_t kHeaderSize = 40;

std::int32_t ReadInt32(const unsigned char* p)
{
    // Copied bytewise because a field may lie at any alignment in the resource.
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

namespace {

// Where a packed bitmap's parts are, once its header has been checked against its size.
struct PackedLayout {
    std::int32_t nHeaderSize = 0;
    std::int32_t nWidth = 0;
    int nRows = 0;
    int nBitCount = 0;
    bool bBottomUp = true;
    // Zero above 8 bits per pixel, where the pixels hold their colours themselves.
    std::size_t nColors = 0;
    std::size_t nStride = 0;
    // Offset from the start of the data, past the header and the colour table.
    std::size_t nPixelsAt = 0;
};

// False for anything malformed or truncated.
bool ReadLayout(const unsigned char* pData, std::size_t nSize, PackedLayout& l)
{
    if (pData == nullptr || nSize < kHeaderSize)
        return false;
    l.nHeaderSize = ReadInt32(pData);
    l.nWidth = ReadInt32(pData + 4);
    const std::int32_t nHeight = ReadInt32(pData + 8);
    l.nBitCount = ReadUInt16(pData + 14);
    const std::int32_t nCompression = ReadInt32(pData + 16);
    // The header size is tested as a signed number first, so a negative one never reaches the
    // cast. Bounding the height on both sides keeps its negation below from overflowing.
    if (l.nHeaderSize < static_cast<std::int32_t>(kHeaderSize) ||
        static_cast<std::size_t>(l.nHeaderSize) > nSize || l.nWidth <= 0 || l.nWidth > 16384 ||
        nHeight == 0 || nHeight > 16384 || nHeight < -16384 || nCompression != 0)
        return false;
    if (l.nBitCount != 1 && l.nBitCount != 4 && l.nBitCount != 8 && l.nBitCount != 24 && l.nBitCount != 32)
        return false;

    l.bBottomUp = nHeight > 0;
    l.nRows = l.bBottomUp ? nHeight : -nHeight;
    // The table is taken at its full size: 256 entries, or 1024 bytes, at 8 bits.
    l.nColors = l.nBitCount <= 8 ? (std::size_t{1} << l.nBitCount) : 0;
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, which makes 4 words
    // or 16 bytes.
    l.nStride = ((static_cast<std::size_t>(l.nWidth) * l.nBitCount + 31) / 32) * 4;
    l.nPixelsAt = static_cast<std::size_t>(l.nHeaderSize) + 4 * l.nColors;
    // The first comparison must come first, since the unsigned subtraction would wrap if the
    // pixels began past the end.
    return l.nPixelsAt <= nSize && l.nStride * static_cast<std::size_t>(l.nRows) <= nSize - l.nPixelsAt;
}

// Turns checked data into an RGB32 picture; pfnColour may be null for unchanged colours. Every
// failure returns a null image and leaves a given header zeroed.
QImage Decode(const unsigned char* pData, std::size_t nSize, BitmapHeader* pHeader,
              const std::function<QRgb(QRgb)>* pfnColour)
{
    if (pHeader)
        *pHeader = BitmapHeader{};
    PackedLayout l;
    if (!ReadLayout(pData, nSize, l))
        return {};
    const std::int32_t nWidth = l.nWidth;
    const int nRows = l.nRows, nBitCount = l.nBitCount;
    const std::size_t nStride = l.nStride;

    // Indexes of at most 8 bits cannot leave these 256 entries, so the pixel loops need no range
    // check.
    QRgb table[256] = {};
    for (std::size_t i = 0; i < l.nColors; ++i) {
        const unsigned char* e = pData + l.nHeaderSize + 4 * i;
        // Entries are stored blue, green, red; the fourth byte is ignored.
        table[i] = qRgb(e[2], e[1], e[0]);
        if (pfnColour)
            table[i] = (*pfnColour)(table[i]);
    }

    QImage image(nWidth, nRows, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const unsigned char* pPixels = pData + l.nPixelsAt;
    for (int y = 0; y < nRows; ++y) {
        // Picture rows run from the top, so in a bottom-up bitmap of 3 rows y = 0 reads stored row
        // 2.
        const unsigned char* src = pPixels + nStride * static_cast<std::size_t>(l.bBottomUp ? nRows - 1 - y : y);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        switch (nBitCount) {
        case 8:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = table[src[x]];
            break;
        case 4:
            // The left pixel of each pair is in the high four bits.
            for (int x = 0; x < nWidth; ++x)
                dst[x] = table[(src[x / 2] >> ((x & 1) ? 0 : 4)) & 0x0f];
            break;
        case 1:
            // The leftmost pixel is the highest bit: x = 9 reads byte 1 shifted right by 6.
            for (int x = 0; x < nWidth; ++x)
                dst[x] = table[(src[x / 8] >> (7 - (x & 7))) & 1];
            break;
        case 24:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            break;
        // Only 32 bits is left after ReadLayout's check; the fourth byte is dropped and qRgb makes
        // the pixel opaque.
        default:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
            break;
        }
        // Shallower bitmaps had their table mapped already; doing it here too would apply the
        // function twice.
        if (pfnColour && nBitCount > 8) {
            for (int x = 0; x < nWidth; ++x)
                dst[x] = (*pfnColour)(dst[x]);
        }
    }
    if (pHeader)
        *pHeader = BitmapHeader{nWidth, nRows, nBitCount};
    return image;
}

}  // namespace

QImage DecodePackedBitmap(const unsigned char* pData, std::size_t nSize, BitmapHeader* pHeader)
{
    return Decode(pData, nSize, pHeader, nullptr);
}

BitmapHeader ReadBitmapHeader(unsigned nBitmapId)
{
    static std::unordered_map<unsigned, BitmapHeader> s_headers;
    auto it = s_headers.find(nBitmapId);
    if (it == s_headers.end()) {
        // Stays zeroed when the lookup or the layout check fails, and is kept like that, so the id
        // is not looked up again.
        BitmapHeader header;
        const BitmapResource res = FindBitmapResource(nBitmapId);
        PackedLayout l;
        if (res && ReadLayout(res.pData, res.nSize, l))
            header = BitmapHeader{l.nWidth, l.nRows, l.nBitCount};
        it = s_headers.emplace(nBitmapId, header).first;
    }
    return it->second;
}

QImage LoadBitmapImageMapped(unsigned nBitmapId, const std::function<QRgb(QRgb)>& fnColour)
{
    const BitmapResource res = FindBitmapResource(nBitmapId);
    // The pointer passed is never null, so fnColour must hold a callable function.
    return res ? Decode(res.pData, res.nSize, nullptr, &fnColour) : QImage{};
}

namespace {

struct DecodedBitmap {
    QImage image;
    BitmapHeader header;
};

// Decoded once per id; QImage shares the pixels until a board paints into its copy, so loading an
// id again always gives the resource picture back.
const DecodedBitmap& Decoded(unsigned nBitmapId)
{
    static std::unordered_map<unsigned, DecodedBitmap> s_cache;
    auto it = s_cache.find(nBitmapId);
    if (it == s_cache.end()) {
        DecodedBitmap d;
        const BitmapResource res = FindBitmapResource(nBitmapId);
        // The header is kept even if the first caller did not ask for it, because a later one may.
        if (res)
            d.image = DecodePackedBitmap(res.pData, res.nSize, &d.header);
        it = s_cache.emplace(nBitmapId, std::move(d)).first;
    }
    // Nothing is erased from the map and growing it does not move its elements, so the reference
    // stays valid.
    return it->second;
}

}  // namespace

QImage LoadBitmapImage(unsigned nBitmapId, BitmapHeader* pHeader)
{
    const DecodedBitmap& d = Decoded(nBitmapId);
    if (pHeader)
        *pHeader = d.header;
    return d.image;
}

const QImage& KeptBitmapImage(unsigned nBitmapId)
{
    return Decoded(nBitmapId).image;
}
