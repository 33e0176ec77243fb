#pragma once

#include "frontend/failure_report.h"

class QWidget;

namespace nomogram {

// The modal report of a failed chart: error icon, OK and Cancel, captioned with the program
// file's name. True when the user chose OK.
bool showFailureReport(QWidget* parent, const FailureReport& report);

} // namespace nomogram
