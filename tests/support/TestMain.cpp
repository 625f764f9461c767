// main() of every test suite: the application object its layer needs (ZORBELO_TEST_APP), headless
// unless a display was asked for.
#include ZORBELO_TEST_APP_HEADER

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ZORBELO_TEST_APP app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
