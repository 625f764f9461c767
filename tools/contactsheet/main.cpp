// zorbelo-sheet: contact sheets of the built bitmaps, one PNG per family of the manifest (a family
// is the run of entries after one comment line), each picture enlarged and labelled with its id.
//   zorbelo-sheet MANIFEST BITMAP-DIR OUT-DIR [SCALE]
// Transparent black shows as a dull teal, so halos and holes stand out against it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One sheet's worth of the manifest: the comment text that names the sheet and the ids in file
// order. ReadFamilies adds a family together with its first id, so `ids` is not empty.
struct Family {
    QString strName;
    std::vector<unsigned> ids;
};

// Walks the manifest once, keeping the latest comment and whether a run is open. A family is
// created at the first id after a comment, so of several comment lines in a row the last one names
// it, and a comment with no ids leaves no family. A file that can't be opened gives an empty list.
std::vector<Family> ReadFamilies(const QString& path)
{
    std::vector<Family> families;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return families;
    QString comment;
    bool bInRun = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'#')) {
            comment = line.mid(1).trimmed();
            bInRun = false;
            continue;
        }
        bool bOk = false;
        // The line is already trimmed, so field 0 is its first word: "12 duck.bmp" gives 12. Blank
        // lines and words that are not decimal numbers are skipped without ending the run.
        const unsigned id = line.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0).toUInt(&bOk);
        if (!bOk)
            continue;
        if (!bInRun)
            families.push_back({comment, {}});
        bInRun = true;
        families.back().ids.push_back(id);
    }
    return families;
}

// The packed bitmap as a QImage: a file header in front makes it a BMP file Qt reads.
QImage LoadDib(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray dib = file.readAll();
    // 40 bytes is the size of a BITMAPINFOHEADER; the reads at offsets 0 and 32 below rely on this
    // check.
    if (dib.size() < 40)
        return {};
    // Little-endian read. The quint8 casts stop a byte of 0x80 or more from sign-extending into
    // the higher bytes.
    const auto u32 = [&](int at) {
        return quint32(quint8(dib[at])) | quint32(quint8(dib[at + 1])) << 8 | quint32(quint8(dib[at + 2])) << 16
            | quint32(quint8(dib[at + 3])) << 24;
    };
    // Offset 32 holds the number of colours used; zero is taken as a full table of 256.
    const quint32 nColours = u32(32) ? u32(32) : 256;
    QByteArray bmp("BM");
    const auto put32 = [&](quint32 v) {
        for (int s = 0; s < 32; s += 8)
            bmp.append(char((v >> s) & 0xff));
    };
    put32(quint32(14 + dib.size()));
    put32(0);
    // Offset of the pixels from the start of the file: file header, info header, then four bytes
    // per colour. A 40-byte header with a zero count gives 14 + 40 + 1024 = 1078.
    put32(14 + u32(0) + 4 * nColours);
    bmp.append(dib);
    return QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: zorbelo-sheet MANIFEST BITMAP-DIR OUT-DIR [SCALE]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dibDir = QString::fromLocal8Bit(argv[2]);
    const QDir outDir(QString::fromLocal8Bit(argv[3]));
    // Text that is not a number parses as 0 and is clamped to 1.
    const int nScale = argc > 4 ? std::clamp(QString(argv[4]).toInt(), 1, 16) : 3;
    if (!QDir().mkpath(outDir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[3]);
        return 1;
    }

    constexpr int kGap = 8;
    constexpr int kLabel = 14;
    constexpr int kMaxRow = 1400;
    const QRgb kBackdrop = qRgb(48, 96, 96);
    int nSheet = 0;
    for (const Family& family : ReadFamilies(QString::fromLocal8Bit(argv[1]))) {
        std::vector<std::pair<unsigned, QImage>> pictures;
        for (unsigned id : family.ids)
            pictures.emplace_back(id, LoadDib(QDir(dibDir).filePath(QStringLiteral("%1.dib").arg(id))));
        // Lay out in rows no wider than kMaxRow.
        struct Placed { int x, y; };
        std::vector<Placed> at;
        int x = kGap, y = kGap + kLabel, rowHeight = 0, width = 0;
        for (const auto& [id, image] : pictures) {
            const int w = std::max(image.width() * nScale, 40), h = image.height() * nScale;
            // Wraps before placing, but not at the start of a row, so a picture wider than kMaxRow
            // gets a row to itself. At scale 3, pictures 100 pixels wide sit at x = 8, 316, 624
            // and 932; the next would end at 1540 and moves down.
            if (x > kGap && x + w > kMaxRow) {
                x = kGap;
                y += rowHeight + kGap + kLabel;
                rowHeight = 0;
            }
            // Pictures that failed to load get a position too, which keeps `at` and `pictures` in
            // step by index.
            at.push_back({x, y});
            x += w + kGap;
            width = std::max(width, x);
            rowHeight = std::max(rowHeight, h);
        }
        // y is still the top of the last row, so that row's height is added here. The minimum
        // width leaves room for the heading.
        QImage sheet(std::max(width, 200), y + rowHeight + kGap, QImage::Format_RGB32);
        sheet.fill(qRgb(24, 24, 24));
        QPainter painter(&sheet);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        painter.setPen(Qt::white);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            QImage image = pictures[i].second;
            if (image.isNull())
                continue;
            for (int r = 0; r < image.height(); ++r) {
                // LoadDib returns RGB32, so each pixel is one QRgb; the test masks off its top
                // byte, which is not colour.
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
                for (int c = 0; c < image.width(); ++c)
                    if ((line[c] & 0xffffffu) == 0)
                        line[c] = kBackdrop;
            }
            painter.drawImage(QRect(at[i].x, at[i].y, image.width() * nScale, image.height() * nScale), image);
            painter.drawText(at[i].x, at[i].y - 3, QString::number(pictures[i].first));
        }
        painter.drawText(kGap, 11, family.strName);
        painter.end();
        // Numbered in manifest order, then the family's first words: "14-scenery-fill-patterns.png".
        QString slug = family.strName.section(u' ', 0, 2).toLower();
        slug.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
        // Punctuation at either end has become a hyphen by now: "Big Top (red)" is "big-top-red-"
        // before this line and "big-top-red" after it.
        slug.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
        const QString name = QStringLiteral("%1-%2.png").arg(++nSheet, 2, 10, QLatin1Char('0')).arg(slug);
        if (!sheet.save(outDir.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(outDir.filePath(name)));
            return 1;
        }
    }
    return 0;
}
