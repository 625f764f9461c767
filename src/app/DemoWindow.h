// The gallery window as it stands before the game shell: the scenery for the window size, the
// counter's booths moving on the 10 ms frame tick and the gun following the mouse, all drawn
// through the dirty rectangle and one Present per paint.
#pragma once

#include "platform/Rect.h"

#include <QBasicTimer>
#include <QWidget>

class CDemoWindow : public QWidget {
public:
    explicit CDemoWindow(QWidget* pParent = nullptr);
    ~CDemoWindow() override;

    // One frame tick: every piece of the booth list moves once.
    void OnTimer();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;

private:
    void SetUpGallery();
    // Repaints the dirty rectangle at once.
    void RepaintDirty();

    QBasicTimer m_timer;
    Point m_ptLastMouse;
};
