#include "app/render_images.h"

#include "app/chart_export.h"

#include <QGuiApplication>
#include <cstdio>

namespace nomogram {
namespace {

// Qt's notes about the desktop session (a missing runtime folder and the like) do not concern a
// chart drawn without a window; its errors do.
void reportQtErrors(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "nomogram: %s\n", qPrintable(text));
    }
}

} // namespace

Rendered renderImage(const RenderRequest& request, char* programPath) {
    // The images need fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(reportQtErrors);
    int argc = 1;
    char* argv[] = {programPath, nullptr};
    const QGuiApplication application(argc, argv);
    return request.format == ChartFormat::Pdf ? renderPdf(request.click, request.edges)
                                              : Rendered{};
}

} // namespace nomogram
