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
    // On a denser screen the picture is drawn from its source at the screen's own pixels.
    const qreal ratio = devicePixelRatioF();
    QImage image = sprite.ScaledImage(ratio);
    image.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), image, QRectF(QPointF(0, 0), QSizeF(size()) * ratio));
}
