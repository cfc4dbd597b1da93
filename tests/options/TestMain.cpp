#include <QApplication>
#include <gtest/gtest.h>

// The window tests need an application object; it runs on the offscreen platform, set before it is made.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
