#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nomogram {

// Writes the bytes to the file at the path, replacing it whole (see replaceFile), or to standard
// output when there is no path. The reason, ready to show, when something could not be written.
std::optional<std::string> writeOutput(const std::optional<std::string>& path,
                                       std::string_view bytes);

} // namespace nomogram
