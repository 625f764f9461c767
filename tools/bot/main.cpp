// zorbelo-bot: the win rate of every goal type at every skill level, played by the bot on the
// game's 55 ms clock and on the old 10 ms clock where every mouse move ran a tick.
//   zorbelo-bot [TURNS] [SEED] [GAME SKILL]   (GAME a booth type 2 to 9, SKILL 0 to 3: one cell)
#include "Bot.h"

#include "booths/BoothTypes.h"

#include <QApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    const int nTurns = argc > 1 ? QString(argv[1]).toInt() : 40;
    const std::uint32_t nSeed = argc > 2 ? QString(argv[2]).toUInt() : 1;
    if (nTurns <= 0) {
        std::fprintf(stderr, "usage: %s [TURNS] [SEED]\n", argv[0]);
        return 2;
    }
    const BotClock clocks[] = {{"55 ms", 55, 27}, {"10 ms uncapped", 10, 0}};
    if (argc > 4) {
        const int nGame = QString(argv[3]).toInt();
        const int nSkill = QString(argv[4]).toInt();
        if (FindBoothInfo(nGame) == nullptr || nSkill < 0 || nSkill > 3) {
            std::fprintf(stderr, "GAME is 2 to 9, SKILL 0 to 3\n");
            return 2;
        }
        for (const BotClock& clock : clocks) {
            const BotScore score = PlayBotTurns(nGame, nSkill, clock, nTurns, nSeed);
            std::printf("%s, %s: %d of %d won (%.0f%%)\n", std::string(FindBoothInfo(nGame)->strName).c_str(),
                        clock.pszName, score.nWon, score.nTurns, 100.0 * score.Rate());
        }
        return 0;
    }
    const char* const skills[] = {"Kids Pop Gun Alley", "Range Rookie", "Sharp Shooter", "Trick Shot Artist"};

    std::printf("Win rate over %d turns per cell (seed %u): 55 ms clock / old 10 ms uncapped clock\n\n",
                nTurns, nSeed);
    std::printf("| goal type |");
    for (const char* pszSkill : skills)
        std::printf(" %s |", pszSkill);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < std::size(skills); ++i)
        std::printf("---|");
    std::printf("\n");
    for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame) {
        std::printf("| %s |", std::string(FindBoothInfo(nGame)->strName).c_str());
        for (int nSkill = 0; nSkill < 4; ++nSkill) {
            const BotScore now = PlayBotTurns(nGame, nSkill, clocks[0], nTurns, nSeed);
            const BotScore old = PlayBotTurns(nGame, nSkill, clocks[1], nTurns, nSeed);
            std::printf(" %3.0f%% / %3.0f%% |", 100.0 * now.Rate(), 100.0 * old.Rate());
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    return 0;
}
