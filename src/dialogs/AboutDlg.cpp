// CAboutDlg: paints the title bitmap centred and closes at the first left or right click.
#include "dialogs/AboutDlg.h"

#include "dialogs/DialogUnits.h"
#include "graphics/Sprite.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    // The box is exactly the picture's size, so the whole title shows with no empty margin; the
    // dialog-unit size would cut its edges at some fonts and leave a bare border at others.
    const CSprite picture(kPictureBitmap, 0, 0, 0);
    if (picture.GetWidth() > 0 && picture.GetHeight() > 0) {
        setFixedSize(picture.GetWidth(), picture.GetHeight());
    } else {
        const CDialogUnits du(font());
        setFixedSize(du.X(kWidthUnits), du.Y(kHeightUnits));
    }
}

void CAboutDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const CSprite picture(kPictureBitmap, 0, 0, 0);
    // Centred with truncating divisions: a smaller box cuts about as much off each side.
    const int x = width() / 2 - picture.GetWidth() / 2;
    const int y = height() / 2 - picture.GetHeight() / 2;
    // On a denser screen the picture is drawn from its source at the screen's own pixels.
    QImage image = picture.ScaledImage(devicePixelRatioF());
    image.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(QPoint(x, y), image);
}

void CAboutDlg::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton || pEvent->button() == Qt::RightButton) {
        accept();
        return;
    }
    QDialog::mousePressEvent(pEvent);
}

void CAboutDlg::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton || pEvent->button() == Qt::RightButton) {
        accept();
        return;
    }
    QDialog::mouseDoubleClickEvent(pEvent);
}

void CAboutDlg::keyPressEvent(QKeyEvent* pEvent)
{
    // The box has no button to be the default one, so Enter is taken here; Esc is the dialog's.
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}
