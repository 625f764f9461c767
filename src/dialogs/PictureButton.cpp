// CPictureButton: paints its up bitmap, or its pressed one while held down.
#include "dialogs/PictureButton.h"

#include "graphics/Sprite.h"

#include <QPainter>

CPictureButton::CPictureButton(QWidget* pParent) : QPushButton(pParent)
{
    // Keyboard users close the dialog with Enter or Esc; the name box keeps the focus.
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::ArrowCursor);
}

void CPictureButton::paintEvent(QPaintEvent*)
{
    // Loaded at each paint: the pictures are decoded once and shared, so this only copies.
    const CSprite sprite(CurrentBitmap(), 0, 0, 0);
    QPainter painter(this);
    if (sprite.Image().isNull()) {
        painter.fillRect(rect(), palette().button());
        return;
    }
    painter.drawImage(QPoint(0, 0), sprite.Image(), QRect(QPoint(0, 0), size()));
}
