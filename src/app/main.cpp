/*
 * Opens the main window and runs the event loop, or exits with 1 when no display is configured.
 */
#include "app/tform1.h"
#include "drawing/format_fixed.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char* argv[]) {
    nomogram::readDecimalSeparatorFromLocale();
    // Tested before QApplication is made, because Qt aborts the process when it cannot start a
    // platform.
    if (!hasDisplay()) {
        std::fprintf(stderr, "nomogram: no display to open the window on (DISPLAY is not set).\n");
        return 1;
    }
    QApplication application(argc, argv);
    nomogram::TForm1 form;
    form.show();
    return QApplication::exec();
}
