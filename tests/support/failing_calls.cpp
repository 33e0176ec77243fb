// Preloaded into a program under test: makes one call on the program's temporary output file
// (a name beginning ".nomogram-") go wrong, as NOMOGRAM_FAIL says:
//   fsync, close      the call fails with EIO (close still closes, as Linux's does);
//   fsync-folder      fsync of a folder fails with EIO;
//   stop              fsync of the temporary file writes "stopped\n" to standard error and waits
//                     for a signal to end the program, so a test can send one at that moment;
//   fsetxattr         setting an extended attribute (the access control list) fails with EIO;
//   stop-at-write     the first write to the temporary file writes "mode 600\n" (the file's
//                     permission bits, in octal) to standard error and waits for a signal, so a
//                     test sees who may read the file while it is written.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <limits.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

bool failing(const char* what) {
    const char* fail = std::getenv("NOMOGRAM_FAIL");
    return fail != nullptr && std::strcmp(fail, what) == 0;
}

bool isTemporary(int fd) {
    char name[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), name, sizeof name - 1);
    if (length < 0) {
        return false;
    }
    name[length] = '\0';
    const char* base = std::strrchr(name, '/');
    return base != nullptr && std::strncmp(base + 1, ".nomogram-", 10) == 0;
}

bool isFolder(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Writes what to standard error past this module's own write, then waits for a signal.
[[noreturn]] void sayAndWait(const std::string& what) {
    [[maybe_unused]] const ssize_t written = next<ssize_t (*)(int, const void*, size_t)>("write")(
        STDERR_FILENO, what.data(), what.size());
    for (;;) {
        ::pause();
    }
}

} // namespace

extern "C" int fsync(int fd) {
    if (isTemporary(fd) && failing("stop")) {
        sayAndWait("stopped\n");
    }
    if ((isTemporary(fd) && failing("fsync")) || (isFolder(fd) && failing("fsync-folder"))) {
        errno = EIO;
        return -1;
    }
    return next<int (*)(int)>("fsync")(fd);
}

extern "C" ssize_t write(int fd, const void* bytes, size_t size) {
    if (failing("stop-at-write") && isTemporary(fd)) {
        struct stat status {};
        ::fstat(fd, &status);
        char mode[16];
        std::snprintf(mode, sizeof mode, "mode %o\n", status.st_mode & 07777U);
        sayAndWait(mode);
    }
    return next<ssize_t (*)(int, const void*, size_t)>("write")(fd, bytes, size);
}

extern "C" int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) {
    if (failing("fsetxattr") && isTemporary(fd)) {
        errno = EIO;
        return -1;
    }
    return next<int (*)(int, const char*, const void*, size_t, int)>("fsetxattr")(fd, name, value,
                                                                                  size, flags);
}

extern "C" int close(int fd) {
    const bool fail = failing("close") && isTemporary(fd);
    const int closed = next<int (*)(int)>("close")(fd);
    if (fail) {
        errno = EIO;
        return -1;
    }
    return closed;
}
