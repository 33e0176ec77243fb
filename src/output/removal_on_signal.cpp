#include "output/removal_on_signal.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace nomogram {
namespace {

constexpr int kSignals[3] = {SIGINT, SIGTERM, SIGHUP};

std::mutex oneAtATime;
// Written only with the signals held back; read by the handler, which may run on any thread.
char pathToRemove[PATH_MAX];
std::atomic<bool> armed{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void removeAndEnd(int signal) {
    if (armed.load()) {
        ::unlink(pathToRemove);
    }
    // The handler was reset to the default action on entry, and the signal is not blocked in it.
    ::raise(signal);
}

sigset_t signalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

} // namespace

RemovalOnSignal::Held::Held() {
    const sigset_t set = signalSet();
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

RemovalOnSignal::Held::~Held() {
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

RemovalOnSignal::RemovalOnSignal() : one_(oneAtATime) {
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) {
        if (::sigaction(kSignals[i], nullptr, &previous_[i]) == 0 &&
            (previous_[i].sa_flags & SA_SIGINFO) == 0 && previous_[i].sa_handler == SIG_DFL) {
            installed_[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
        }
    }
}

RemovalOnSignal::~RemovalOnSignal() {
    keep();
    for (int i = 0; i < 3; ++i) {
        if (installed_[i]) {
            ::sigaction(kSignals[i], &previous_[i], nullptr);
        }
    }
}

void RemovalOnSignal::remove(const char* path) {
    armed = false;
    if (std::strlen(path) < sizeof pathToRemove) {
        std::strcpy(pathToRemove, path);
        armed = true;
    }
}

void RemovalOnSignal::keep() {
    armed = false;
}

} // namespace nomogram
