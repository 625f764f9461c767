// bmpgen <manifest> <svg-dir> <out-dir>: renders every picture of the manifest from its SVG source
// at its exact size and writes it as <out-dir>/<id>.dib, the packed 8-bit bitmap the game embeds.
#include "ColourTable.h"
#include "art/ArtSource.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kHeaderSize = 40;
constexpr int kOpaqueAlpha = 128; // pixels less covered than this become transparent black

struct Failure {
    std::string strMessage;
};

[[noreturn]] void Fail(const QString& message)
{
    throw Failure{message.toStdString()};
}

std::vector<ArtEntry> ReadManifest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read the manifest %1: %2").arg(path, file.errorString()));
    std::vector<ArtEntry> entries;
    QString strError;
    if (!ParseArtManifest(file.readAll(), entries, strError))
        Fail(QStringLiteral("%1: %2").arg(path, strError));
    return entries;
}

QImage Render(const ArtEntry& e, const QString& svgDir, const QString& where)
{
    const QString path = QDir(svgDir).filePath(e.strSvg);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(where + QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    QByteArray svg;
    QString strError;
    if (!SubstituteArtParameters(file.readAll(), e, svg, strError))
        Fail(where + strError);
    QImage image = RenderArt(svg, e.nWidth, e.nHeight);
    if (image.isNull())
        Fail(where + QStringLiteral("%1 is not a valid SVG picture").arg(e.strSvg));
    return image;
}

void Put16(QByteArray& out, std::uint16_t v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void Put32(QByteArray& out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xff));
}

// The colour-table index of every pixel, rows top-down: transparent where the picture is less
// than half covered, else the nearest opaque entry. With bDither the rounding error is spread to
// the neighbours still to come (Floyd-Steinberg), so gradients keep their look; a colour that the
// table holds exactly leaves no error, so flat areas stay one plain index.
std::vector<std::uint8_t> Quantise(const QImage& image, bool bDither)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<std::uint8_t> indices(std::size_t(w) * std::size_t(h), 0);
    const ColourTable& table = GameColourTable();

    static std::unordered_map<QRgb, std::uint8_t> s_nearest;
    auto nearest = [](int r, int g, int b) {
        const QRgb key = qRgb(r, g, b);
        auto it = s_nearest.find(key);
        if (it == s_nearest.end())
            it = s_nearest.emplace(key, std::uint8_t(NearestOpaqueIndex(std::uint8_t(r), std::uint8_t(g),
                                                                        std::uint8_t(b))))
                     .first;
        return it->second;
    };

    // Error carried into this row and the next, one slot of margin on either side.
    std::vector<std::array<int, 3>> here(std::size_t(w) + 2), below(std::size_t(w) + 2);
    for (int y = 0; y < h; ++y) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = pixels[x];
            if (qAlpha(p) < kOpaqueAlpha)
                continue; // transparent; it neither takes nor passes on error
            int c[3] = {qRed(p), qGreen(p), qBlue(p)};
            if (bDither)
                for (int k = 0; k < 3; ++k)
                    c[k] = std::clamp(c[k] + here[std::size_t(x) + 1][std::size_t(k)] / 16, 0, 255);
            const std::uint8_t index = nearest(c[0], c[1], c[2]);
            indices[std::size_t(y) * std::size_t(w) + std::size_t(x)] = index;
            if (!bDither)
                continue;
            const int got[3] = {table[index].r, table[index].g, table[index].b};
            for (std::size_t k = 0; k < 3; ++k) {
                const int err = c[k] - got[k];
                here[std::size_t(x) + 2][k] += 7 * err;
                below[std::size_t(x)][k] += 3 * err;
                below[std::size_t(x) + 1][k] += 5 * err;
                below[std::size_t(x) + 2][k] += err;
            }
        }
        here.swap(below);
        std::fill(below.begin(), below.end(), std::array<int, 3>{});
    }
    return indices;
}

// Header, colour table and the rows bottom-up, each padded to a multiple of four bytes.
QByteArray PackedBitmap(int w, int h, const std::vector<std::uint8_t>& indices)
{
    const int stride = (w + 3) & ~3;

    QByteArray out;
    out.reserve(kHeaderSize + 4 * kColourCount + stride * h);
    Put32(out, kHeaderSize);
    Put32(out, std::uint32_t(w));
    Put32(out, std::uint32_t(h)); // positive: bottom-up
    Put16(out, 1);                // planes
    Put16(out, 8);                // bits per pixel
    Put32(out, 0);                // uncompressed
    Put32(out, std::uint32_t(stride * h));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, kColourCount);
    Put32(out, 0);
    for (const Rgb& c : GameColourTable()) {
        out.append(char(c.b));
        out.append(char(c.g));
        out.append(char(c.r));
        out.append('\0');
    }
    QByteArray row(stride, '\0');
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x)
            row[x] = char(indices[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
        out.append(row);
    }
    return out;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

} // namespace

int main(int argc, char** argv)
{
    // Text in the pictures needs fonts, hence a GUI application; it never opens a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 4) {
        std::fprintf(stderr, "usage: bmpgen <manifest> <svg-dir> <out-dir>\n");
        return 2;
    }
    const QString manifest = QString::fromLocal8Bit(argv[1]);
    const QString svgDir = QString::fromLocal8Bit(argv[2]);
    const QString outDir = QString::fromLocal8Bit(argv[3]);

    try {
        if (!QDir().mkpath(outDir))
            Fail(QStringLiteral("cannot create %1").arg(outDir));
        for (const ArtEntry& e : ReadManifest(manifest)) {
            const QString where = QStringLiteral("%1:%2: bitmap %3: ").arg(manifest).arg(e.nLine).arg(e.nId);
            const QImage image = Render(e, svgDir, where);
            Write(QDir(outDir).filePath(QStringLiteral("%1.dib").arg(e.nId)),
                  PackedBitmap(e.nWidth, e.nHeight, Quantise(image, e.Dither())));
        }
    } catch (const Failure& f) {
        std::fprintf(stderr, "bmpgen: %s\n", f.strMessage.c_str());
        return 1;
    }
    return 0;
}
