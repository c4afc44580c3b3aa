#include <QString>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The offscreen platform remarks on each thing that it leaves to a window manager.
void printUnlessRoutine(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_FILE);
    qInstallMessageHandler(printUnlessRoutine);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
