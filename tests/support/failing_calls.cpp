// Preloaded into a program under test: makes one call on the program's temporary output file
// (a name beginning ".nomogram-") go wrong, as NOMOGRAM_FAIL says:
//   fsync, close      the call fails with EIO (close still closes, as Linux's does);
//   fsync-folder      fsync of a folder fails with EIO;
//   stop              fsync of the temporary file writes "stopped\n" to standard error and waits
//                     for a signal to end the program, so a test can send one at that moment.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <limits.h>
#include <string>
#include <sys/stat.h>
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

} // namespace

extern "C" int fsync(int fd) {
    if (isTemporary(fd) && failing("stop")) {
        const char stopped[] = "stopped\n";
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, stopped, sizeof stopped - 1);
        for (;;) {
            ::pause();
        }
    }
    if ((isTemporary(fd) && failing("fsync")) || (isFolder(fd) && failing("fsync-folder"))) {
        errno = EIO;
        return -1;
    }
    return next<int (*)(int)>("fsync")(fd);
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
