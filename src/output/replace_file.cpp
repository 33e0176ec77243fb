#include "output/replace_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace nomogram {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Closes a descriptor once; the error of close is an error of the write, as a full disk may
// show only there.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    std::error_code close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? std::error_code() : lastError();
    }

  private:
    int fd_;
};

std::error_code writeInPlace(const std::string& path, std::string_view bytes) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        return lastError();
    }
    if (const auto error = writeAll(file.get(), bytes)) {
        return error;
    }
    return file.close();
}

// The file that writing to `path` means: the one a symbolic link points to.
std::filesystem::path targetOf(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) {
            return resolved;
        }
    }
    return path;
}

// A new file of its own in `folder`, readable and writable as the umask allows.
Descriptor createTemporary(const std::filesystem::path& folder, std::filesystem::path& name) {
    std::random_device entropy;
    std::mt19937_64 random(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder / (".nomogram-" + std::to_string(random() % 1'000'000'000'000ULL));
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return Descriptor(fd);
        }
    }
    return Descriptor(-1);
}

std::error_code writeAndRename(Descriptor& file, const std::filesystem::path& temporary,
                               const std::filesystem::path& target, std::string_view bytes,
                               const struct stat* existing) {
    const int fd = file.get();
    if (existing != nullptr) {
        // The replacement keeps the permissions of the file it replaces, and its owner where
        // that may be given.
        if (::fchmod(fd, existing->st_mode & 07777) != 0) {
            return lastError();
        }
        [[maybe_unused]] const int owned = ::fchown(fd, existing->st_uid, existing->st_gid);
    }
    if (const auto error = writeAll(fd, bytes)) {
        return error;
    }
    if (::fsync(fd) != 0) {
        return lastError();
    }
    if (const auto error = file.close()) {
        return error;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return lastError();
    }
    return {};
}

} // namespace

std::error_code replaceFile(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target = targetOf(path);
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (exists && !S_ISREG(status.st_mode)) {
        return writeInPlace(target.string(), bytes);
    }
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::filesystem::path temporary;
    Descriptor file = createTemporary(folder, temporary);
    if (file.get() < 0) {
        return lastError();
    }
    const std::error_code error =
        writeAndRename(file, temporary, target, bytes, exists ? &status : nullptr);
    if (error) {
        ::unlink(temporary.c_str());
    }
    return error;
}

} // namespace nomogram
