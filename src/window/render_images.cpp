#include "window/render_images.h"

#include "text/text_escaping.h"
#include "window/chart_export.h"
#include "window/chart_font.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryFile>
#include <cstdio>
#include <string>

namespace nomogram {
namespace {

// Qt's notes about the desktop session (a missing runtime folder and the like) do not concern a
// chart drawn without a window; its errors do.
void reportQtErrors(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "nomogram: %s\n", escapedControls(text.toStdString()).c_str());
    }
}

// For as long as it lives, fontconfig, which the graphics library asks for the system's fonts, is
// given a configuration of none: the PDF's one font is built in, and no font setting of the
// system, good or broken, is read or complained of.
class NoSystemFonts {
  public:
    NoSystemFonts() {
        if (!configuration_.open() || configuration_.write("<fontconfig/>\n") < 0 ||
            !configuration_.flush()) {
            return;
        }
        hadSetting_ = qEnvironmentVariableIsSet(kVariable);
        setting_ = qgetenv(kVariable);
        qputenv(kVariable, QFile::encodeName(configuration_.fileName()));
    }
    ~NoSystemFonts() {
        if (hadSetting_) {
            qputenv(kVariable, setting_);
        } else {
            qunsetenv(kVariable);
        }
    }
    NoSystemFonts(const NoSystemFonts&) = delete;
    NoSystemFonts& operator=(const NoSystemFonts&) = delete;

  private:
    static constexpr const char* kVariable = "FONTCONFIG_FILE";
    QTemporaryFile configuration_;
    bool hadSetting_ = false;
    QByteArray setting_;
};

} // namespace

Rendered renderPdfWithoutWindow(const RenderRequest& request, const char* programPath) {
    // The PDF needs no screen, and another platform would only fail or draw otherwise: the
    // headless one, whatever the environment asks for.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(reportQtErrors);
    const NoSystemFonts fonts;
    std::string program(programPath);
    int argc = 1;
    char* argv[] = {program.data(), nullptr};
    const QGuiApplication application(argc, argv);
    if (!chartFontIsBuiltIn()) {
        return Rendered{{}, kChartFontTakenMessage, {}};
    }
    return renderPdf(request.click, request.edges);
}

} // namespace nomogram
