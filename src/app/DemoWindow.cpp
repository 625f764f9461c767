// The gallery window before the game shell exists.
#include "app/DemoWindow.h"

#include "booths/BoothList.h"
#include "booths/Gallery.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/SpriteList.h"
#include "graphics/Stage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {
// Shows the gallery in a plain widget and builds it anew on each resize. Timer ticks and mouse
// moves end in RepaintDirty, which repaints the global dirty rectangle at once; paintEvent then
// has the stage draw and empties the rectangle for the next change. The stage first appears with a
// resize event, so painting and aiming do nothing until then.
constexpr int kFrameTickMs = 10;
}

CDemoWindow::CDemoWindow(QWidget* pParent) : QWidget(pParent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // the stage paints every pixel it is asked for
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);  // the gun shows where the muzzle is
    setMinimumSize(1, 1);
    m_timer.start(kFrameTickMs, this);
}

CDemoWindow::~CDemoWindow()
{
    m_timer.stop();
}

void CDemoWindow::SetUpGallery()
{
    // The gun belongs to the stage deleted below, so its stock bitmap is read now and handed to
    // the new gun; the very first build takes the practice stock.
    const int nStock = g_pStage ? g_pStage->GetGun()->GetStockBitmap() : CGun::kPracticeStockBitmap;
    g_pBoothList->DeleteAll();
    g_pSpriteList->DeleteAll();
    BuildGallery(g_pScreenSize->width, g_pScreenSize->height);
    delete g_pStage;
    g_pStage = new CStage(g_pScreenSize->width, g_pScreenSize->height, true);
    g_pStage->GetGun()->SetStockBitmap(nStock);
    m_ptLastMouse = Point{};
    *g_pDirtyRect = Rect{0, 0, width(), height()};
    RepaintDirty();
}

void CDemoWindow::RepaintDirty()
{
    const Rect& r = *g_pDirtyRect;
    if (IsRectEmpty(r))
        return;
    repaint(QRect(r.left, r.top, r.Width(), r.Height()));
}

void CDemoWindow::paintEvent(QPaintEvent* /*pEvent*/)
{
    if (!g_pStage)
        return;
    // A paint the system asks for can arrive with nothing marked dirty; the whole window is then
    // drawn.
    if (IsRectEmpty(*g_pDirtyRect))
        *g_pDirtyRect = Rect{0, 0, width(), height()};
    QPainter painter(this);
    g_pStage->Present(&painter);
    *g_pDirtyRect = Rect{};
}

void CDemoWindow::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    *g_pScreenSize = Size{pEvent->size().width(), pEvent->size().height()};
    SetUpGallery();
}

void CDemoWindow::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!g_pStage)
        return;
    // The gun is moved by the step since the last event: from (300, 200) to (310, 195) is 10, -5.
    // After a rebuild the last position is (0, 0), so the first step equals the full position.
    const QPoint pos = pEvent->position().toPoint();
    *g_pDirtyRect = AimGun(*g_pStage->GetGun(), pos.x() - m_ptLastMouse.x, pos.y() - m_ptLastMouse.y);
    RepaintDirty();
    OnTimer();  // the gallery moves faster while the mouse moves
    m_ptLastMouse = Point{pos.x(), pos.y()};
}

void CDemoWindow::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() == m_timer.timerId())
        OnTimer();
    else
        QWidget::timerEvent(pEvent);
}

void CDemoWindow::OnTimer()
{
    AnimateGallery();
    RepaintDirty();
}
