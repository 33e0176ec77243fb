#include "cli/command_line.h"
#include "drawing/format_fixed.h"
#include "window/chart_font.h"
#include "window/display_opening.h"
#include "window/render_images.h"
#include "window/tform1.h"

#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

// The part of the program that needs the graphics library: the window, and the charts drawn as
// PNG, SVG or PDF. The program loads it only for these.
extern "C" __attribute__((visibility("default"))) int nomogramGuiMain(int argc, char* argv[]) {
    nomogram::readDecimalSeparatorFromLocale();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const nomogram::ImageRenderer images = [argv](const nomogram::RenderRequest& request) {
        return nomogram::renderImage(request, argv[0]);
    };
    if (const auto status = nomogram::runCommandLine(args, &images)) {
        return *status;
    }
    if (!hasDisplay()) {
        std::fprintf(stderr, "nomogram: no display to open the window on (DISPLAY is not set).\n"
                             "To draw a chart without a window: nomogram render CHART -o FILE\n");
        return 1;
    }
    std::optional<nomogram::DisplayOpening> opening(std::in_place);
    QApplication application(argc, argv);
    opening.reset();
    // The menu entry's name, so that desktops give the window its icon and group it.
    QGuiApplication::setDesktopFileName(QStringLiteral(NOMOGRAM_APP_ID));
    // The toolkit has taken its own options out of argv; anything left is unknown.
    if (argc > 1) {
        return nomogram::usageError("unknown option \"" + std::string(argv[1]) + "\"");
    }
    if (!nomogram::chartFontIsBuiltIn()) {
        std::fprintf(stderr, "nomogram: %s\n", nomogram::kChartFontTakenMessage);
        return 1;
    }
    nomogram::TForm1 form;
    form.show();
    return QApplication::exec();
}
