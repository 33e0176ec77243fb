#pragma once

#include <string>
#include <sys/stat.h>
#include <system_error>

namespace nomogram {

// Gives the new file open on `descriptor` what the file it is to replace has besides its bytes:
// its owner (or at least its group) where the system allows that, its extended attributes with
// its access control list among them, and its permissions with the set-user-ID, set-group-ID and
// sticky bits. `original` is the replaced file's path and `status` its status. Fails only when
// the access control list or the permissions cannot be given, as the new file would then let in
// whom the old one kept out.
std::error_code copyMetadata(int descriptor, const std::string& original,
                             const struct stat& status);

} // namespace nomogram
