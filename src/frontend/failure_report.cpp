#include "frontend/failure_report.h"

namespace nomogram {

FailureReport failureReport(const std::string& message, FrontEndKind kind) {
    const std::string sentence = message.ends_with('.') ? message : message + ".";
    // A page cannot end the program it runs in, and keeps nothing but the chart on screen: its
    // OK keeps what was drawn, its Cancel takes the chart away.
    const std::string buttons =
        kind == FrontEndKind::Window
            ? "Press Ok to ignore and risk data corruption.\nPress Cancel to kill the program."
            : "Press OK (or Esc) to keep what was drawn.\nPress Cancel to take the chart away.";
    return FailureReport{"nomogram", sentence + "\n\n" + buttons, "OK", "Cancel"};
}

} // namespace nomogram
