// Rendering a drawing: the pixels are those of painting it on the caller's own thread, whichever
// thread does the painting, and rendering from inside Qt's thread pool never waits on the pool.
#include "art/ArtSource.h"

#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Big enough that Qt's raster engine splits its fills for the pool when painted from outside it.
constexpr int kSide = 300;

// Shapes with soft edges, a gradient and a stroke; and the same with lettering.
constexpr char kShapes[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 300">
<defs><linearGradient id="g"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient></defs>
<rect x="10" y="10" width="280" height="200" rx="30" fill="url(#g)"/>
<circle cx="150" cy="200" r="90" fill="#2a6" fill-opacity="0.6" stroke="#000" stroke-width="7"/>
<path d="M20 290 C 80 150, 220 150, 280 290 Z" fill="#fc0"/></svg>)svg";
constexpr char kLettering[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 300">
<rect x="0" y="0" width="300" height="300" fill="#135"/>
<text x="20" y="160" font-family="sans-serif" font-weight="bold" font-size="80" fill="#fff">Zorb</text></svg>)svg";

// What painting the drawing over the whole picture on this thread gives.
QImage PaintedHere(const char* pszSvg)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QSvgRenderer renderer{QByteArray(pszSvg)};
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, kSide, kSide));
    painter.end();
    return image;
}

TEST(ArtRenderTest, GivesThePixelsOfPaintingOnTheCallersThread)
{
    for (const char* pszSvg : {kShapes, kLettering}) {
        const QImage expected = PaintedHere(pszSvg);
        const QImage rendered = RenderArt(pszSvg, kSide, kSide);
        ASSERT_EQ(rendered.format(), expected.format());
        EXPECT_EQ(rendered, expected);
    }
}

// Every thread of the pool renders at once: each paints where it is, as none is left to wait on.
TEST(ArtRenderTest, RendersInsideThePoolWhenEveryThreadOfItIsBusy)
{
    QThreadPool* pPool = QThreadPool::globalInstance();
    ASSERT_NE(pPool, nullptr);
    const int nThreads = std::max(pPool->maxThreadCount(), 1);
    std::vector<QImage> rendered(static_cast<std::size_t>(nThreads));
    QSemaphore arrived, gate, done;
    for (QImage& image : rendered) {
        pPool->start([&] {
            arrived.release();
            gate.acquire();
            image = RenderArt(kShapes, kSide, kSide);
            done.release();
        });
    }
    ASSERT_TRUE(arrived.tryAcquire(nThreads, 20000));  // the whole pool holds a task
    gate.release(nThreads);
    ASSERT_TRUE(done.tryAcquire(nThreads, 20000));
    const QImage expected = PaintedHere(kShapes);
    for (const QImage& image : rendered)
        EXPECT_EQ(image, expected);
}

}  // namespace
