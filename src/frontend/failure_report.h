#pragma once

#include <string>

namespace nomogram {

enum class FrontEndKind { Window, Page };

// The report of a chart that failed, and its two choices: OK keeps what the chart drew, Cancel
// ends the program in the window and takes the chart away in the page, where a page cannot end.
// Each front end's text says what its buttons do there. Lines are separated by '\n'.
struct FailureReport {
    std::string title;
    std::string text;
    std::string okCaption;
    std::string cancelCaption;
};

// `message` is the chart's failure message as the program writes it (never escaped here: a
// dialog shows text).
FailureReport failureReport(const std::string& message, FrontEndKind kind);

} // namespace nomogram
