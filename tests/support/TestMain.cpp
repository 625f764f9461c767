// main() of every test suite: the application object its layer needs (ZORBELO_TEST_APP) with the
// game's translations, headless unless a display was asked for, and its settings in a fresh folder
// of its own, so no test reads or writes the user's settings.
#include ZORBELO_TEST_APP_HEADER

#include "platform/Translations.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before the application exists: QSettings and QStandardPaths read the folder from here.
    QTemporaryDir configHome;
    if (!configHome.isValid()) {
        std::fprintf(stderr, "cannot make a settings folder for the tests\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    ZORBELO_TEST_APP app(argc, argv);
    LoadTranslations();  // as the game does: the English plural forms come from it
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
