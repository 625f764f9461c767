// The About box: the whole title picture, and every way a player closes it.
#include "dialogs/AboutDlg.h"
#include "graphics/Sprite.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(AboutDlg, ShowsTheWholeTitlePictureInAFramelessModalBox)
{
    CAboutDlg dlg;
    dlg.show();
    const CSprite picture(CAboutDlg::kPictureBitmap, 0, 0, 0);
    ASSERT_EQ(picture.Image().size(), QSize(300, 224));
    EXPECT_EQ(dlg.size(), QSize(300, 224));
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(dlg.isModal());
    EXPECT_EQ(dlg.grab().toImage().convertToFormat(QImage::Format_RGB32), picture.Image());
}

TEST(AboutDlg, APictureLargerThanTheBoxIsCentredWithItsEdgesCutEvenly)
{
    // A box squeezed below the picture's size (a window manager may do that) shows its middle.
    CAboutDlg dlg;
    dlg.setFixedSize(200, 100);
    dlg.show();
    const CSprite picture(CAboutDlg::kPictureBitmap, 0, 0, 0);
    EXPECT_EQ(dlg.grab().toImage().convertToFormat(QImage::Format_RGB32),
              picture.Image().copy(50, 62, 200, 100));
}

TEST(AboutDlg, ClosesOnALeftOrRightClickADoubleClickEnterOrEscButNotTheMiddleButton)
{
    struct Case {
        const char* pszHow;
        std::function<void(CAboutDlg&)> act;
        bool bCloses;
    };
    const Case cases[] = {
        {"left click", [](CAboutDlg& d) { QTest::mouseClick(&d, Qt::LeftButton); }, true},
        {"right click", [](CAboutDlg& d) { QTest::mouseClick(&d, Qt::RightButton); }, true},
        {"right press alone", [](CAboutDlg& d) { QTest::mousePress(&d, Qt::RightButton); }, true},
        {"Enter", [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }, true},
        {"Esc", [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, true},
        {"middle click", [](CAboutDlg& d) { QTest::mouseClick(&d, Qt::MiddleButton); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszHow);
        CAboutDlg dlg;
        dlg.show();
        c.act(dlg);
        EXPECT_EQ(dlg.isVisible(), !c.bCloses);
    }
}

TEST(AboutDlg, ALeftOrRightDoubleClickDeliveredOnItsOwnClosesTheBox)
{
    // Without the press before it, as a window system may deliver the second click of a double
    // click to a box that came up under the mouse after the first.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        CAboutDlg dlg;
        dlg.show();
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(10, 10),
                          dlg.mapToGlobal(QPointF(10, 10)), button, button, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &event);
        EXPECT_FALSE(dlg.isVisible()) << button;
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << button;
    }
}

}  // namespace
