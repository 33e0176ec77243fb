#include "output/write_target.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace nomogram {
namespace {

// As many links as the kernel follows in one path before it gives up.
constexpr int kMostLinks = 40;

std::error_code errorOf(int number) {
    return {number, std::generic_category()};
}

std::optional<int> numberIn(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 0) {
        return std::nullopt;
    }
    return number;
}

// The process whose descriptor folder this is: /proc/PID/fd, or /proc/PID/task/TID/fd (what
// /proc/thread-self/fd is).
std::optional<int> processOfDescriptorFolder(std::string_view folder) {
    if (!folder.starts_with("/proc/") || !folder.ends_with("/fd")) {
        return std::nullopt;
    }
    folder.remove_prefix(6);
    folder.remove_suffix(3);
    const std::string_view process = folder.substr(0, folder.find('/'));
    const std::string_view rest = folder.substr(process.size());
    if (!rest.empty() && !(rest.starts_with("/task/") && numberIn(rest.substr(6)))) {
        return std::nullopt;
    }
    return numberIn(process);
}

struct NamedDescriptor {
    int process;
    int descriptor;
};

// The descriptor a path names: /dev/fd/N and /proc/self/fd/N are found through the real name of
// their folder, which also catches a link to such a folder.
std::optional<NamedDescriptor> descriptorNamed(const std::filesystem::path& path) {
    const auto descriptor = numberIn(path.filename().native());
    if (!descriptor) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::canonical(
        path.has_parent_path() ? path.parent_path() : std::filesystem::path("."), error);
    if (error) {
        return std::nullopt;
    }
    const auto process = processOfDescriptorFolder(folder.native());
    if (!process) {
        return std::nullopt;
    }
    return NamedDescriptor{*process, *descriptor};
}

bool isWritable(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

// Standard output or error when it is open for writing on the file `status` describes.
std::optional<int> standardDescriptorOn(const struct stat& status) {
    for (const int descriptor : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (::fstat(descriptor, &open) == 0 && open.st_dev == status.st_dev &&
            open.st_ino == status.st_ino && isWritable(descriptor)) {
            return descriptor;
        }
    }
    return std::nullopt;
}

WriteTarget targetOfKind(WriteTarget::Kind kind, const std::filesystem::path& path) {
    WriteTarget target;
    target.kind = kind;
    target.path = path.native();
    return target;
}

WriteTarget descriptorTarget(int descriptor) {
    WriteTarget target;
    target.kind = WriteTarget::Kind::Descriptor;
    target.descriptor = descriptor;
    return target;
}

} // namespace

std::variant<WriteTarget, std::error_code> writeTargetOf(const std::string& path) {
    std::filesystem::path current = path;
    bool throughDescriptor = false;
    for (int links = 0;; ++links) {
        if (const auto named = descriptorNamed(current)) {
            // As writing to it would fail, so does naming one of the program's descriptors that
            // is not open for writing (standard output closed, or held on /dev/null to read).
            if (named->process == ::getpid()) {
                if (!isWritable(named->descriptor)) {
                    return errorOf(EBADF);
                }
                return descriptorTarget(named->descriptor);
            }
            // The kernel opens what such a link stands for; its text may name no file at all.
            throughDescriptor = true;
            break;
        }
        struct stat link {};
        if (::lstat(current.c_str(), &link) != 0) {
            if (errno == ENOENT) {
                return targetOfKind(WriteTarget::Kind::Replace, current);
            }
            return errorOf(errno);
        }
        if (!S_ISLNK(link.st_mode)) {
            break;
        }
        if (links == kMostLinks) {
            return errorOf(ELOOP);
        }
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) {
            return error;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    struct stat status {};
    if (::stat(current.c_str(), &status) != 0) {
        return errorOf(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return errorOf(EISDIR);
    }
    if (throughDescriptor) {
        if (const auto descriptor = standardDescriptorOn(status)) {
            return descriptorTarget(*descriptor);
        }
        WriteTarget target = targetOfKind(WriteTarget::Kind::InPlace, current);
        target.truncate = S_ISREG(status.st_mode);
        return target;
    }
    return targetOfKind(
        S_ISREG(status.st_mode) ? WriteTarget::Kind::Replace : WriteTarget::Kind::InPlace, current);
}

} // namespace nomogram
