// CNameValidator: control characters out, then a cut at a grapheme cluster boundary.
#include "dialogs/NameValidator.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

bool IsRemoved(QChar c)
{
    // Cc holds tabs, newlines and every other C0 and C1 control; Zl and Zp break lines too.
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

}  // namespace

QString CNameValidator::Clean(const QString& name)
{
    QString kept;
    kept.reserve(name.size());
    for (QChar c : name) {
        if (!IsRemoved(c))
            kept.append(c);
    }
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, kept);
    int nClusters = 0;
    for (qsizetype nAt = clusters.toNextBoundary(); nAt != -1; nAt = clusters.toNextBoundary()) {
        if (++nClusters == kMaxNameLength)
            return kept.left(nAt);
    }
    return kept;
}

QValidator::State CNameValidator::validate(QString& input, int& nPos) const
{
    const QString cleaned = Clean(input);
    if (cleaned != input) {
        // The cursor stays after what was typed before it, as far as that is kept.
        const int nBefore = static_cast<int>(Clean(input.left(nPos)).size());
        input = cleaned;
        nPos = std::min(nBefore, static_cast<int>(input.size()));
    }
    return Acceptable;
}
