#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace nomogram {

// Replaces the file at `path` with `bytes`, whole or not at all: they are written to a new file
// in the same folder, flushed to the disk and closed, and only then renamed over the target, so
// an existing file stays as it was until the new one is complete, and two writers at once leave
// one of the two whole. On any failure the new file is removed and the target left untouched.
// A symbolic link is followed and the file it points to replaced; a file that is replaced keeps
// its permissions. A target that is no regular file (a device such as /dev/null, a pipe) is
// written directly, as it cannot be replaced. The error of the first step that failed.
std::error_code replaceFile(const std::string& path, std::string_view bytes);

} // namespace nomogram
