#pragma once

#include "reading/chart_reading.h"

#include <string>

namespace nomogram {

// A reading as `nomogram read` prints it: a line for each scale, left, center and right, in
// columns (the part it plays, its caption, its value, the point where the edge crosses it),
// then the center as read from the graduations there, the two it lies between, and how far it
// lies from the exact value:
//   left    Latitude              40°       (400, 437)
//   center  Local hour angle      32.7324°  (550, 461)
//   right   Hour from local noon  3 h       (700, 485)
//   read on the graduations: 33° between 32° and 34°, 0.267593° from the exact value
std::string readingReport(const ChartReading& reading);

// The reading in one sentence for the note under a printed chart:
// "Straight edge through 40° and 3 h: 32.7324°."
std::string isoplethNote(const ChartReading& reading);

} // namespace nomogram
