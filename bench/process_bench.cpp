// Runs a command many times as a whole process and prints the median wall time and the median
// processor time (user and system) in milliseconds, and the largest peak resident memory in
// kilobytes: "process_bench RUNS COMMAND [ARGUMENT...]".
// Kept small, since a child started from a large process is charged with that process's size.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: process_bench RUNS COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<double> milliseconds;
    std::vector<double> processorMilliseconds;
    long peakKilobytes = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[2], &actions, nullptr, argv + 2, environ) != 0) {
            std::fprintf(stderr, "process_bench: cannot start %s\n", argv[2]);
            return 1;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        const auto end = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "process_bench: %s failed\n", argv[2]);
            return 1;
        }
        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        const auto toMilliseconds = [](const timeval& time) {
            return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
        };
        processorMilliseconds.push_back(toMilliseconds(usage.ru_utime) +
                                        toMilliseconds(usage.ru_stime));
        peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
    }
    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    };
    std::printf("%.2f %.2f %ld\n", median(milliseconds), median(processorMilliseconds),
                peakKilobytes);
    posix_spawn_file_actions_destroy(&actions);
    return 0;
}
