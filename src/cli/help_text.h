#pragma once

#include <string>

namespace nomogram {

// What `nomogram --help` prints: both commands, their options, the formats and exit statuses.
std::string helpText();
std::string versionText();

} // namespace nomogram
