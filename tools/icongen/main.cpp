// icongen: renders the program's SVG icon into the PNG sizes of the icon theme's tree.
//   icongen ICON.svg OUT_DIR NAME SIZE...   writes OUT_DIR/<SIZE>x<SIZE>/apps/NAME.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The platform is chosen when the application object is constructed, so the default must be
    // set before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: icongen ICON.svg OUT_DIR NAME SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "icongen: %s is not a valid SVG picture\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    // Sizes are checked and written one at a time, so a bad size or a failed write stops the run
    // but leaves the earlier icons on disk.
    for (int i = 4; i < argc; ++i) {
        bool bOk = false;
        const int nSize = QString::fromLatin1(argv[i]).toInt(&bOk);
        if (!bOk || nSize < 1 || nSize > 1024) {
            std::fprintf(stderr, "icongen: %s is not an icon size\n", argv[i]);
            return 2;
        }
        // Both %1 markers take the same number: 48 gives "48x48/apps".
        const QString dir = QStringLiteral("%1x%1/apps").arg(nSize);
        if (!out.mkpath(dir)) {
            std::fprintf(stderr, "icongen: cannot make %s\n", qPrintable(out.filePath(dir)));
            return 1;
        }
        QImage image(nSize, nSize, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so it is cleared before drawing; whatever the SVG
        // leaves unpainted stays transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Small sizes stay legible only when edges are smoothed.
        painter.setRenderHint(QPainter::Antialiasing);
        // Each size is drawn afresh from the vector picture, not scaled from another bitmap.
        renderer.render(&painter, QRectF(0, 0, nSize, nSize));
        painter.end();
        const QString file = out.filePath(dir + u'/' + name + QStringLiteral(".png"));
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
