// Bitmap resources: packed bitmaps embedded with the resource compiler under :/bitmaps/<id>.dib.
#include "platform/BitmapResource.h"

#include <QByteArray>
#include <QResource>
#include <QString>

#include <map>

BitmapResource FindBitmapResource(unsigned nId)
{
    // Compressed entries are unpacked once and kept, so the bytes live as long as the program.
    static std::map<unsigned, QByteArray> s_unpacked;

    const auto it = s_unpacked.find(nId);
    if (it != s_unpacked.end())
        return {reinterpret_cast<const unsigned char*>(it->second.constData()),
                static_cast<std::size_t>(it->second.size())};

    QResource res(QStringLiteral(":/bitmaps/%1.dib").arg(nId));
    if (!res.isValid() || res.size() <= 0)
        return {};
    if (res.compressionAlgorithm() == QResource::NoCompression)
        return {res.data(), static_cast<std::size_t>(res.size())};

    QByteArray bytes = res.uncompressedData();
    if (bytes.isEmpty())
        return {};
    const auto& kept = s_unpacked.emplace(nId, std::move(bytes)).first->second;
    return {reinterpret_cast<const unsigned char*>(kept.constData()),
            static_cast<std::size_t>(kept.size())};
}
