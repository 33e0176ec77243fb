#pragma once

#include <string>

class QWidget;

namespace nomogram {

// "MESSAGE.\r\rPress Ok to ignore and risk data corruption.\rPress Cancel to kill the program."
std::string failureReportText(const std::string& message);

// The modal report of a failed chart: error icon, OK and Cancel, captioned with the program
// file's name. True when the user chose OK.
bool showFailureReport(QWidget* parent, const std::string& text);

} // namespace nomogram
