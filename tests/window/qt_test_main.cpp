#include "text/format_fixed.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// The window's tests run on no screen of the machine: on an offscreen screen large enough for the
// window at every scale tested (2400 x 1600 device pixels), or on the one NOMOGRAM_TEST_SCREEN
// names from tests/fixtures/screens.
int main(int argc, char* argv[]) {
    const QByteArray screen = qEnvironmentVariableIsEmpty("NOMOGRAM_TEST_SCREEN")
                                  ? QByteArray("desktop")
                                  : qgetenv("NOMOGRAM_TEST_SCREEN");
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" NOMOGRAM_FIXTURES "/screens/" + screen + ".json");
    // Settings the window keeps go to a folder of their own, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    nomogram::readDecimalSeparatorFromLocale();
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
