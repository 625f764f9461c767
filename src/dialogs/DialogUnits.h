// CDialogUnits: turns dialog-unit rectangles into pixels for a font, the way dialog layouts are
// measured (a quarter of the average character width across, an eighth of the line height down).
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>

class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font)
    {
        const QFontMetrics fm(font);
        // The average width is taken over the 52 letters, rounded to the nearest pixel.
        const int nLetters = fm.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        m_nBaseX = (nLetters / 26 + 1) / 2;
        m_nBaseY = fm.height();
        if (m_nBaseX < 1)
            m_nBaseX = 1;
        if (m_nBaseY < 1)
            m_nBaseY = 1;
    }

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }

    // Rounded to the nearest pixel.
    int X(int nUnits) const { return (nUnits * m_nBaseX * 2 + 4) / 8; }
    int Y(int nUnits) const { return (nUnits * m_nBaseY * 2 + 8) / 16; }

    // x, y, width and height in dialog units.
    QRect Rect(int x, int y, int cx, int cy) const
    {
        const int nLeft = X(x);
        const int nTop = Y(y);
        return QRect(nLeft, nTop, X(x + cx) - nLeft, Y(y + cy) - nTop);
    }

private:
    int m_nBaseX = 1;
    int m_nBaseY = 1;
};
