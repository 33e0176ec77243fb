/*
 * Writes a block of bytes to a named file, or to standard output when there is no path, and
 * returns nothing on success or a message with the system's reason on failure.
 */
#include "app/command/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace nomogram {
namespace {

struct FileCloser {
    // The result of fclose is lost here, so writeOutput releases the file and closes it itself to
    // see a failure.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string reason(const std::string& what, int error) {
    return "cannot write " + what + ": " + std::strerror(error);
}

} // namespace

std::optional<std::string> writeOutput(const std::optional<std::string>& path,
                                       std::string_view bytes) {
    if (!path) {
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
        if (!written || std::fflush(stdout) != 0) {
            return reason("to standard output", errno);
        }
        return std::nullopt;
    }
    const std::string what = "\"" + *path + "\"";
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path->c_str(), "wb"));
    if (!file) {
        return reason(what, errno);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Kept now because fclose below may change errno, and a failed write is reported ahead of a
    // failed close.
    const int writeError = errno;
    // Closing flushes: a full disk may show only here.
    const bool closed = std::fclose(file.release()) == 0;
    if (!written) {
        return reason(what, writeError);
    }
    if (!closed) {
        return reason(what, errno);
    }
    return std::nullopt;
}

} // namespace nomogram
