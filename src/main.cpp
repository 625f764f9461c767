// Zorbelo: the program's entry point.
#include "app/DemoWindow.h"
#include "app/DemoWorld.h"
#include "platform/Random.h"

#include <QApplication>
#include <QTime>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorbelo"));
    const QTime now = QTime::currentTime();
    CDemoWorld world(SeedFromClock(now.hour(), now.minute(), now.second()));
    int nResult = 0;
    {
        CDemoWindow window;
        window.setWindowTitle(QStringLiteral("Zorbelo"));
        window.resize(640, 480);
        window.show();
        nResult = QApplication::exec();
    }
    return nResult;
}
