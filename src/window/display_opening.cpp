/*
 * Holds back the toolkit's messages while its platform starts. The constructor installs
 * keepOrFail() as the message handler, which stores what is not fatal and ends the program on a
 * fatal message. The destructor puts the earlier handler back and passes the stored messages on.
 */
#include "window/display_opening.h"

#include "text/text_escaping.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace nomogram {
namespace {

struct KeptMessage {
    QtMsgType type;
    QString text;
};

std::vector<KeptMessage>& keptMessages() {
    static std::vector<KeptMessage> messages;
    return messages;
}

// The variables that choose the display, as they are set: DISPLAY ":1", QT_QPA_PLATFORM "xcb".
std::string displaySettings() {
    std::string settings;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (qEnvironmentVariableIsEmpty(name)) {
            continue;
        }
        settings += (settings.empty() ? "" : ", ") + std::string(name) + " " +
                    quotedText(qgetenv(name).toStdString());
    }
    return settings;
}

// The platform's start fails only with a fatal message, after which the toolkit aborts.
void keepOrFail(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type != QtFatalMsg) {
        keptMessages().push_back({type, text});
        return;
    }
    std::fprintf(stderr,
                 "nomogram: cannot open the display for the window (%s).\n"
                 "To draw a chart without a window: nomogram render CHART -o FILE\n",
                 displaySettings().c_str());
    std::fflush(stderr);
    // Ends at once, before the toolkit can abort, and runs no destructors or exit handlers.
    std::_Exit(1);
}

} // namespace

DisplayOpening::DisplayOpening() : previous_(qInstallMessageHandler(keepOrFail)) {}

DisplayOpening::~DisplayOpening() {
    // Restored first; with keepOrFail() still in place the messages passed on below would be
    // stored again.
    qInstallMessageHandler(previous_);
    for (const auto& [type, text] : std::exchange(keptMessages(), {})) {
        qt_message_output(type, QMessageLogContext(), text);
    }
}

} // namespace nomogram
