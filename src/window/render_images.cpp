#include "window/render_images.h"

#include "drawing/text_escaping.h"
#include "window/chart_export.h"
#include "window/chart_font.h"

#include <QGuiApplication>
#include <cstdio>

namespace nomogram {
namespace {

// Qt's notes about the desktop session (a missing runtime folder and the like) do not concern a
// chart drawn without a window; its errors do.
void reportQtErrors(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "nomogram: %s\n", escapedControls(text.toStdString()).c_str());
    }
}

} // namespace

Rendered renderImage(const RenderRequest& request, char* programPath) {
    // The PDF needs no screen, and another platform would only fail or draw otherwise: the
    // headless one, whatever the environment asks for.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(reportQtErrors);
    int argc = 1;
    char* argv[] = {programPath, nullptr};
    const QGuiApplication application(argc, argv);
    if (!chartFontIsBuiltIn()) {
        return Rendered{{}, kChartFontTakenMessage, {}};
    }
    return request.format == ChartFormat::Pdf ? renderPdf(request.click, request.edges)
                                              : Rendered{};
}

} // namespace nomogram
