// Bitmap resources: packed bitmaps embedded with the resource compiler under :/bitmaps/<id>.dib.
#include "platform/BitmapResource.h"

#include <QResource>
#include <QString>

BitmapResource FindBitmapResource(unsigned nId)
{
    // The build stores the bitmaps uncompressed, so the embedded bytes themselves are handed out.
    const QResource res(QStringLiteral(":/bitmaps/%1.dib").arg(nId));
    if (!res.isValid() || res.size() <= 0 || res.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return {res.data(), static_cast<std::size_t>(res.size())};
}
