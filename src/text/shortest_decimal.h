#pragma once

#include "numerics/extended.h"

#include <optional>
#include <string>

namespace nomogram {

// The fewest decimals in fixed notation that read back as `v` ("50.0000001", "3"), and of the
// texts that short the nearest; the same digits on every machine, whether or not long double is
// wider than Extended. Nothing where no text of up to 21 significant digits reads back as `v`.
std::optional<std::string> extendedShortestFixedText(const Extended& v);

} // namespace nomogram
