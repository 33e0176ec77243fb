#include "output/replace_file.h"

#include "output/file_metadata.h"
#include "output/removal_on_signal.h"
#include "output/write_target.h"

#include <cerrno>
#include <cstdio>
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

std::error_code writeInPlace(const std::string& path, bool truncate, std::string_view bytes) {
    Descriptor file(
        ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | (truncate ? O_TRUNC : 0)));
    if (file.get() < 0) {
        return lastError();
    }
    if (const auto error = writeAll(file.get(), bytes)) {
        return error;
    }
    return file.close();
}

// Where the descriptor stands, as `-o -` writes standard output; what the program printed there
// before comes first.
std::error_code writeToDescriptor(int descriptor, std::string_view bytes) {
    if (std::fflush(nullptr) != 0) {
        return lastError();
    }
    return writeAll(descriptor, bytes);
}

// A new file of its own in `folder`: private while it is written when it is to take another
// file's permissions, otherwise readable and writable as the umask allows.
Descriptor createTemporary(const std::filesystem::path& folder, mode_t mode,
                           std::filesystem::path& name, RemovalOnSignal& removal) {
    std::random_device entropy;
    std::mt19937_64 random(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder / (".nomogram-" + std::to_string(random() % 1'000'000'000'000ULL));
        const int fd = removal.heldBack([&] {
            const int created =
                ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
            if (created >= 0) {
                removal.remove(name.c_str());
            }
            return created;
        });
        if (fd >= 0 || errno != EEXIST) {
            return Descriptor(fd);
        }
    }
    return Descriptor(-1);
}

// Makes the rename last through a power cut: the folder's entry is on the disk too. A folder the
// user may not read, or a file system that cannot flush a folder, is left as it is.
std::error_code syncFolder(const std::filesystem::path& folder) {
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0 && ::fsync(directory.get()) != 0 && errno != EINVAL) {
        return lastError();
    }
    return {};
}

// The bytes, then what the old file had besides them (writing would clear a set-user-ID bit),
// flushed to the disk before the new file takes the old one's name.
std::error_code writeAndRename(Descriptor& file, const std::filesystem::path& temporary,
                               const std::filesystem::path& target, std::string_view bytes,
                               const struct stat* existing, RemovalOnSignal& removal) {
    const int fd = file.get();
    if (const auto error = writeAll(fd, bytes)) {
        return error;
    }
    if (existing != nullptr) {
        if (const auto error = copyMetadata(fd, target.native(), *existing)) {
            return error;
        }
    }
    if (::fsync(fd) != 0) {
        return lastError();
    }
    if (const auto error = file.close()) {
        return error;
    }
    const bool renamed = removal.heldBack([&] {
        const bool done = ::rename(temporary.c_str(), target.c_str()) == 0;
        if (done) {
            removal.keep();
        }
        return done;
    });
    return renamed ? std::error_code() : lastError();
}

std::error_code replaceRegularFile(const std::filesystem::path& target, std::string_view bytes) {
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    RemovalOnSignal removal;
    std::filesystem::path temporary;
    Descriptor file = createTemporary(folder, exists ? 0600 : 0666, temporary, removal);
    if (file.get() < 0) {
        return lastError();
    }
    const std::error_code error =
        writeAndRename(file, temporary, target, bytes, exists ? &status : nullptr, removal);
    if (error) {
        removal.heldBack([&] {
            ::unlink(temporary.c_str());
            removal.keep();
        });
        return error;
    }
    return syncFolder(folder);
}

} // namespace

std::error_code replaceFile(const std::string& path, std::string_view bytes) {
    const auto found = writeTargetOf(path);
    if (const auto* error = std::get_if<std::error_code>(&found)) {
        return *error;
    }
    const auto& target = std::get<WriteTarget>(found);
    switch (target.kind) {
    case WriteTarget::Kind::Descriptor:
        return writeToDescriptor(target.descriptor, bytes);
    case WriteTarget::Kind::InPlace:
        return writeInPlace(target.path, target.truncate, bytes);
    case WriteTarget::Kind::Replace:
        break;
    }
    return replaceRegularFile(target.path, bytes);
}

} // namespace nomogram
