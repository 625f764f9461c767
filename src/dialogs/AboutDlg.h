// CAboutDlg: the title picture in a frameless box that any click, Enter or Esc closes.
#pragma once

#include "platform/BitmapIds.h"

#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr unsigned kPictureBitmap = kBitmapTitle;
    // The box's size in dialog units, used when the picture cannot be loaded.
    static constexpr int kWidthUnits = 175;
    static constexpr int kHeightUnits = 126;

    // The parent is the window the box is centred over (the main window).
    explicit CAboutDlg(QWidget* pParent = nullptr);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
};
