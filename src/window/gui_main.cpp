#include "cli/command_line.h"
#include "cli/module_request.h"
#include "text/format_fixed.h"
#include "window/chart_font.h"
#include "window/display_opening.h"
#include "window/render_images.h"
#include "window/tform1.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

namespace {

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

// The part of the program that needs the graphics library: the window, and the chart drawn as a
// PDF. The program loads it only for these, and has read the command line before: the window gets
// only the options of its toolkit, the PDF the request the program made of its arguments.

extern "C" __attribute__((visibility("default"))) void
nomogramRenderPdf(const NomogramChartRequest* request, const char* programPath,
                  NomogramTakeRendered take, void* context) {
    nomogram::Rendered rendered;
    try {
        const std::optional<nomogram::RenderRequest> received = nomogram::receivedRequest(*request);
        rendered = received ? nomogram::renderPdfWithoutWindow(*received, programPath)
                            : nomogram::Rendered{{}, "the pdf format got no chart to draw", {}};
    } catch (const std::exception& error) {
        rendered =
            nomogram::Rendered{{}, std::string("the pdf could not be made: ") + error.what(), {}};
    }
    nomogram::handBack(rendered, take, context);
}

extern "C" __attribute__((visibility("default"))) int nomogramGuiMain(int argc, char* argv[]) {
    nomogram::readDecimalSeparatorFromLocale();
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
    // The toolkit has taken its own options out of argv; what is left is the address to open,
    // which the command line has read already, and nothing more.
    if (argc > 2) {
        return nomogram::usageError("unknown option \"" + std::string(argv[2]) + "\"");
    }
    if (!nomogram::chartFontIsBuiltIn()) {
        std::fprintf(stderr, "nomogram: %s\n", nomogram::kChartFontTakenMessage);
        return 1;
    }
    nomogram::TForm1 form;
    form.show();
    if (argc == 2) {
        const std::string address(argv[1]);
        // Once the window is on the screen, so that the chart is drawn at its size and any
        // message box has the window to stand over.
        QTimer::singleShot(0, &form, [&form, address] { form.openAddress(address); });
    }
    return QApplication::exec();
}
