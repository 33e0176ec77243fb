#pragma once

#include "reading/value_text.h"

#include <QString>

namespace nomogram {

// A value as the window shows it: as valueText writes it, with the decimal separator of the
// chart's labels.
QString shownValue(Extended v, Unit unit = Unit::Number);

} // namespace nomogram
