#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace nomogram {

// Replaces the file at `path` with `bytes`, whole or not at all: they are written to a new file
// in the same folder, flushed to the disk and closed, and only then renamed over the target (and
// the folder flushed), so an existing file stays as it was until the new one is complete, and two
// writers at once leave one of the two whole. On any failure, and when the program is interrupted,
// terminated or hung up meanwhile, the new file is removed and the target left untouched.
// Symbolic links are followed to the file they end at, which is created when it does not exist;
// a file that is replaced keeps its owner where that may be given, its permissions and its
// extended attributes with its access control list. A target that is no regular file (a device
// such as /dev/null, a pipe) is written directly, as it cannot be replaced, and a descriptor of
// the program's (/dev/stdout, /dev/fd/N) is written where it stands, as standard output is. The
// error of the first step that failed.
std::error_code replaceFile(const std::string& path, std::string_view bytes);

} // namespace nomogram
