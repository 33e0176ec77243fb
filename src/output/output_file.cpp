/*
 * Writes finished bytes to standard output or, through replaceFile, to a named file, and turns a
 * failure of either into a message; an empty result means success.
 */
#include "output/output_file.h"

#include "output/replace_file.h"
#include "text/text_escaping.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace nomogram {
namespace {

std::string reason(const std::string& what, int error) {
    return "cannot write " + what + ": " + std::strerror(error);
}

} // namespace

std::optional<std::string> writeOutput(const std::optional<std::string>& path,
                                       std::string_view bytes) {
    if (!path) {
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
        // fwrite may only have filled the buffer, so an error such as a full disk can first show
        // at the flush.
        if (!written || std::fflush(stdout) != 0) {
            return reason("to standard output", errno);
        }
        return std::nullopt;
    }
    if (const std::error_code error = replaceFile(*path, bytes)) {
        return reason(quotedText(*path), error.value());
    }
    return std::nullopt;
}

} // namespace nomogram
