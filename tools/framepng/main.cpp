// zorbelo-frame: writes the composed gallery frame for a client size to a PNG, after a number of
// frame ticks, so art and geometry can be looked at without a window; --game shows the board of
// a first turn, --ratio=R a screen of R device pixels per window pixel. The zoom is chosen from
// the size as the window chooses it, and the PNG has the frame's device pixels.
//   zorbelo-frame WIDTH HEIGHT OUT.png [TICKS] [SEED] [--game] [--ratio=R]
#include "app/GameDoc.h"
#include "booths/Gallery.h"
#include "graphics/Globals.h"
#include "graphics/Stage.h"
#include "graphics/StageLayout.h"
#include "play/FrameTick.h"
#include "play/GameState.h"
#include "play/Player.h"
#include "play/PlayerList.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT OUT.png [TICKS] [SEED] [--game] [--ratio=R]\n",
                     argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    bool bOk = true;
    const int nWidth = QString(argv[1]).toInt(&bOk);
    const int nHeight = bOk ? QString(argv[2]).toInt(&bOk) : 0;
    if (!bOk || nWidth <= 0 || nHeight <= 0 || nWidth > 8192 || nHeight > 8192) {
        std::fprintf(stderr, "width and height must be 1 to 8192\n");
        return 2;
    }
    const int nTicks = argc > 4 ? QString(argv[4]).toInt() : 0;
    const unsigned nSeed = argc > 5 ? QString(argv[5]).toUInt() : 1;
    bool bGame = false;
    double dRatio = 1;
    for (int i = 4; i < argc; ++i) {
        bGame = bGame || std::strcmp(argv[i], "--game") == 0;
        if (std::strncmp(argv[i], "--ratio=", 8) == 0)
            dRatio = QString(argv[i] + 8).toDouble(&bOk);
        if (!bOk || dRatio <= 0 || dRatio > 8) {
            std::fprintf(stderr, "the ratio must be above 0 and at most 8\n");
            return 2;
        }
    }

    const StageLayout layout = ChooseStageLayout(nWidth, nHeight, dRatio);
    const int w = layout.logical.width, h = layout.logical.height;
    CGameDoc world(nSeed);
    *g_pScreenSize = layout.logical;
    BuildGallery(w, h);
    world.CreateStage(w, h, !bGame, layout.dScale);
    g_pGameState->LayoutBoard();
    if (bGame) {
        // A first turn waiting to start: the board with the first player's goal and prize.
        g_pPlayerList->GetFirst()->SetName("Player 1");
        g_pGameState->NextTurn(5);
    }
    for (int i = 0; i < nTicks; ++i)
        FrameTick();
    *g_pDirtyRect = Rect{0, 0, w, h};
    g_pStage->Present(nullptr);
    if (!g_pStage->GetFrame().save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
