// The program's icon drawn from SVG at each size asked for, and painting through a second picture
// over the same pixels.
#include "art/ArtIcon.h"
#include "art/ArtSource.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A red disc on a clear square of 10 x 10.
constexpr char kDisc[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
<circle cx="5" cy="5" r="4" fill="#ff0000"/></svg>)";

// The QFile goes out of scope on return, which flushes and closes it, so the whole text is on disk
// before a caller loads it. The path is good only while dir lives.
QString WriteFile(const QTemporaryDir& dir, const char* pszName, const QByteArray& text)
{
    const QString strPath = dir.filePath(QString::fromLatin1(pszName));
    QFile file(strPath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return strPath;
}

TEST(ArtIconTest, EverySizeIsTheDrawingRenderedAtThatSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QIcon icon = LoadArtIcon(WriteFile(dir, "disc.svg", kDisc));
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.availableSizes().isEmpty());
    // The disc spans a tenth to nine tenths of the side: at 128 that is 12.8 to 115.2, so the
    // centre is solid red and pixel (0, 0) stays clear.
    for (const int nSide : {16, 32, 48, 128}) {
        SCOPED_TRACE(nSide);
        const QImage picture = icon.pixmap(QSize(nSide, nSide)).toImage();
        ASSERT_EQ(picture.size(), QSize(nSide, nSide));
        EXPECT_EQ(picture.pixelColor(nSide / 2, nSide / 2), QColor(255, 0, 0));
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);  // outside the disc
        // QImage equality also compares formats, hence the conversion to whatever format the
        // pixmap came back in.
        EXPECT_EQ(picture, RenderArt(kDisc, nSide, nSide).convertToFormat(picture.format()));
    }
}

TEST(ArtIconTest, AFileThatIsMissingOrNotSvgGivesNoIcon)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(LoadArtIcon(dir.filePath(QStringLiteral("missing.svg"))).isNull());
    EXPECT_TRUE(LoadArtIcon(WriteFile(dir, "text.svg", "not a drawing")).isNull());
}

TEST(ArtIconTest, PaintingOnTheSurfacePaintsThePicture)
{
    QImage direct(40, 30, QImage::Format_ARGB32);
    direct.fill(Qt::transparent);
    QImage through = direct.copy();
    auto paint = [](QImage& target) {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(20, 200, 90));
        // Fractional edges give partly covered pixels, so the comparison also tests blending.
        painter.drawEllipse(QRectF(3.5, 2.5, 30, 21));
    };
    paint(direct);
    // Only through is compared, so the ellipse must reach its pixels by way of surface; a surface
    // with a buffer of its own would leave through clear and fail.
    QImage surface = PaintingSurface(through);
    paint(surface);
    EXPECT_EQ(through, direct);
    QImage none;
    EXPECT_TRUE(PaintingSurface(none).isNull());
}

}  // namespace
