#pragma once

#include <string>
#include <system_error>
#include <variant>

namespace nomogram {

// Where writing to a path puts the bytes, found as a shell's `>` finds it.
struct WriteTarget {
    enum class Kind {
        // One of the program's own open descriptors, named by /dev/stdout, /dev/fd/N,
        // /proc/self/fd/N (or a link to one), or the same file as standard output or error reached
        // through another process's descriptor: written where that descriptor stands, so a shell's
        // `>>` appends and a file other commands write around the program keeps what they wrote.
        Descriptor,
        // Not a regular file (a device, a pipe, a socket), or a file reached through another
        // process's descriptor: opened by `path` and written in place.
        InPlace,
        // A regular file, or none yet: replaced whole at `path`, the end of every symbolic link.
        Replace,
    };
    Kind kind = Kind::Replace;
    int descriptor = -1;
    std::string path;
    // For InPlace: a regular file is emptied first, as `>` empties it.
    bool truncate = false;
};

// Follows the symbolic links of `path` one by one, a relative link relative to its own folder,
// also to a target that does not exist yet (which is then created). Fails on a folder, on a loop
// of links, on a descriptor of the program's that is not open for writing, and on what cannot be
// examined.
std::variant<WriteTarget, std::error_code> writeTargetOf(const std::string& path);

} // namespace nomogram
