// Zorbelo: the program's entry point. Command-line arguments have no effect.
#include "app/GameApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorbelo"));
    CGameApp game;
    if (!game.InitInstance())
        return 1;
    return QApplication::exec();
}
