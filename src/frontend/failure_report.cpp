#include "frontend/failure_report.h"

namespace nomogram {

FailureReport failureReport(const std::string& message, FrontEndKind kind) {
    const std::string sentence = message.ends_with('.') ? message : message + ".";
    // A page cannot end the program it runs in: its Cancel takes the chart away instead.
    const std::string cancel = kind == FrontEndKind::Window
                                   ? "Press Cancel to kill the program."
                                   : "Press Cancel to take the chart away.";
    return FailureReport{"nomogram",
                         sentence + "\n\nPress Ok to ignore and risk data corruption.\n" + cancel,
                         "OK", "Cancel"};
}

} // namespace nomogram
