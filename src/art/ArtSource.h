// The art manifest and the rendering of its SVG sources: one piece shared by the bitmap builder
// and the game, so a bitmap and its picture at another scale come from the same drawing.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <map>
#include <vector>

// One line of the manifest: id name width height source [key=value ...].
struct ArtEntry {
    int nLine = 0;
    unsigned nId = 0;
    QString strName;  // the bitmap's name in the code: kBitmap<name>
    int nWidth = 0;
    int nHeight = 0;
    QString strSvg;
    std::map<QString, QString> params;

    // dither=1: the 8-bit bitmap spreads its rounding over neighbouring pixels.
    bool Dither() const;
};

// Reads the manifest text; false with a message naming the line on the first fault (bad fields,
// a size out of range, an id or a name listed twice, no entries at all).
bool ParseArtManifest(const QByteArray& text, std::vector<ArtEntry>& entries, QString& strError);

// The SVG text with every {key} of the entry replaced; false when a {key} is left over, so a
// forgotten parameter cannot silently draw a wrong picture.
bool SubstituteArtParameters(const QByteArray& svg, const ArtEntry& entry, QByteArray& result,
                             QString& strError);

// A second picture over the same pixels as this one, to paint on in its place: a picture keeps
// the paint engine it was painted with, and that engine's buffers, for as long as it lives, while
// this one goes with its painter.
QImage PaintingSurface(QImage& picture);

// The picture rendered into width x height (ARGB32, transparent where the source draws nothing):
// fitted and centred keeping its proportions, or stretched to fill it where the fit would fall
// short by less than a pixel. Null for a source that is not valid SVG or a size that is not
// positive. Painted on one of Qt's helper threads while the caller waits (a drawing with lettering
// on the caller's own), with the pixels painting it on the caller's thread would give.
QImage RenderArt(const QByteArray& svg, int nWidth, int nHeight);

// Runs the jobs on Qt's helper threads, as many at once as the pool has threads, and returns when
// all are done; called from one of those threads, it runs them there in turn. The calling thread
// waits meanwhile, so a job may read what it keeps, but must not change it.
void RunOnHelperThreads(const std::vector<std::function<void()>>& jobs);

// True for a drawing with lettering in it. A thread that draws text loads fonts of its own and
// keeps them for as long as it lives: such drawings are painted on the game's thread.
bool HasLettering(const QByteArray& svg);

// The side of a picture of this many pixels at scale S: round(n S), never below 1.
int ScaledArtSide(int n, double dScale);
