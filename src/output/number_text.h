#pragma once

#include "numerics/extended.h"

#include <optional>
#include <string>

namespace nomogram {

// A value for other programs to read back: the shortest decimal text that gives the same double
// again, with a point whatever the locale ("32.73243567842548", "1e-05"), and -0 as "0". Nothing
// for a value that is no finite number.
std::optional<std::string> roundTripText(Extended v);

} // namespace nomogram
