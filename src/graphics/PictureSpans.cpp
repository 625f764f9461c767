// Finding and keeping the runs of the pictures drawn most: the booths' targets, the prizes.
#include "graphics/PictureSpans.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// A few hundred pictures are drawn at a time (every id at the stage's scale and the dialogs');
// a rebuild at another scale brings a new set.
constexpr std::size_t kMaxPictures = 1024;
constexpr std::size_t kMaxBytes = 16u << 20;

struct SpanCache {
    std::unordered_set<qint64> seen;
    std::unordered_map<qint64, std::shared_ptr<const PictureSpans>> spans;
    std::size_t nBytes = 0;
};

SpanCache& Cache()
{
    static SpanCache s_cache;
    return s_cache;
}

}  // namespace

PictureSpans PictureSpans::Of(const QImage& picture)
{
    PictureSpans result;
    const bool bAlpha = picture.format() == QImage::Format_ARGB32_Premultiplied;
    result.rowStart.reserve(static_cast<std::size_t>(picture.height()) + 1);
    for (int y = 0; y < picture.height(); ++y) {
        result.rowStart.push_back(static_cast<std::uint32_t>(result.spans.size()));
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // 0: left out, 1: copied, 2: blended.
        auto kind = [&](int x) {
            if (!bAlpha)
                return (row[x] & 0x00ffffffu) == 0 ? 0 : 1;
            const int a = qAlpha(row[x]);
            return a == 0 ? 0 : a == 255 ? 1 : 2;
        };
        for (int x = 0; x < picture.width();) {
            const int k = kind(x);
            int end = x + 1;
            while (end < picture.width() && kind(end) == k)
                ++end;
            if (k != 0)
                result.spans.push_back(Span{x, end, k == 2});
            x = end;
        }
    }
    result.rowStart.push_back(static_cast<std::uint32_t>(result.spans.size()));
    return result;
}

std::shared_ptr<const PictureSpans> FindPictureSpans(const QImage& picture)
{
    SpanCache& cache = Cache();
    const qint64 nKey = picture.cacheKey();
    if (const auto it = cache.spans.find(nKey); it != cache.spans.end())
        return it->second;
    if (cache.seen.insert(nKey).second) {
        if (cache.seen.size() > 4 * kMaxPictures)
            cache.seen.clear();
        return nullptr;
    }
    auto pSpans = std::make_shared<const PictureSpans>(PictureSpans::Of(picture));
    if (cache.spans.size() >= kMaxPictures || cache.nBytes + pSpans->Bytes() > kMaxBytes) {
        cache.spans.clear();
        cache.nBytes = 0;
    }
    cache.nBytes += pSpans->Bytes();
    cache.spans.emplace(nKey, pSpans);
    return pSpans;
}
