// Entry point of the windows' tests: a Qt application without a screen, then every test.

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Also when the test list is read at build time, where ctest's environment is not set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
