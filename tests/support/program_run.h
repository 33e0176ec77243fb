#pragma once

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace nomogram::testing {

struct ProgramRun {
    int exitCode = -1; // -1 when a signal ended it
    int signal = 0;
    std::string out;
    std::string err;
};

// How the program is started, beyond its arguments.
struct ProgramSetting {
    // Variables to set, or to remove where there is no value. DISPLAY, WAYLAND_DISPLAY and
    // QT_QPA_PLATFORM are removed first, as on a terminal with no display.
    std::map<std::string, std::optional<std::string>> environment;
    bool closeStandardOutput = false;
    // A limit on the size of the files it writes, as a full disk would set one.
    std::optional<rlim_t> fileSizeLimit;
    std::string program = NOMOGRAM_BINARY;
    // A folder of the system to show empty, as on a machine that lacks it: an empty folder is
    // mounted over it in a mount namespace of the program's own. Exit status 125 where that is
    // not allowed.
    struct Hidden {
        std::string folder;
        std::string emptyFolder;
    };
    std::optional<Hidden> hide;
};

// ASAN_OPTIONS for a run with a module preloaded: a sanitizer's run time wants to be loaded
// first, and the preloaded module comes before it.
inline std::string sanitizerOptionsWithPreload() {
    const char* const options = std::getenv("ASAN_OPTIONS");
    return std::string(options == nullptr ? "" : options) + ":verify_asan_link_order=0";
}

// The exit status of a run that could not hide the folder asked for.
inline constexpr int kCannotHide = 125;

// Runs the built program with arguments of any bytes (invalid UTF-8 included), and waits for it.
inline ProgramRun runProgram(const std::vector<std::string>& args,
                             const ProgramSetting& setting = {}) {
    std::map<std::string, std::optional<std::string>> variables{{"DISPLAY", std::nullopt},
                                                                {"WAYLAND_DISPLAY", std::nullopt},
                                                                {"QT_QPA_PLATFORM", std::nullopt}};
    for (const auto& [name, value] : setting.environment) {
        variables[name] = value;
    }
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        if (!variables.contains(text.substr(0, text.find('=')))) {
            environment.push_back(text);
        }
    }
    for (const auto& [name, value] : variables) {
        if (value) {
            environment.push_back(name + "=" + *value);
        }
    }
    std::vector<std::string> argv{setting.program};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts) {
            result.push_back(text.data());
        }
        result.push_back(nullptr);
        return result;
    };
    std::vector<char*> argPointers = pointers(argv);
    std::vector<char*> environmentPointers = pointers(environment);

    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Only calls that are safe after a fork from here on.
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        ::close(err[0]);
        ::close(err[1]);
        if (setting.closeStandardOutput) {
            ::close(1);
        }
        if (setting.hide) {
            // Private first, so that nothing done here reaches the rest of the machine.
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(setting.hide->emptyFolder.c_str(), setting.hide->folder.c_str(), nullptr,
                        MS_BIND, nullptr) != 0) {
                ::_exit(kCannotHide);
            }
        }
        if (setting.fileSizeLimit) {
            const rlimit limit{*setting.fileSizeLimit, *setting.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // A write past the limit then fails with EFBIG instead of ending the process.
            ::signal(SIGXFSZ, SIG_IGN);
        }
        ::execve(argPointers[0], argPointers.data(), environmentPointers.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    ProgramRun run;
    pollfd streams[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        if (::poll(streams, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (streams[i].fd < 0 || streams[i].revents == 0) {
                continue;
            }
            char buffer[65536];
            const ssize_t got = ::read(streams[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(streams[i].fd);
                streams[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
    }
    return run;
}

} // namespace nomogram::testing
