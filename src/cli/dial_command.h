#pragma once

#include "cli/dial_options.h"

#include <optional>
#include <string>

namespace nomogram {

// Makes the template `request` asks for and writes it to its file (replaced whole) or to standard
// output; the reason, ready to show, when it could not be made or written.
std::optional<std::string> writeDial(const DialRequest& request);

} // namespace nomogram
