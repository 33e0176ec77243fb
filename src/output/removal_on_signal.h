#pragma once

#include <csignal>
#include <mutex>

namespace nomogram {

// While one lives, an interrupt, a termination or a hang-up (SIGINT, SIGTERM, SIGHUP) that would
// end the program removes the file it was told of first, then ends the program as the signal
// would have; a signal the program ignores (as under nohup) stays ignored. One file at a time in
// the program: a second one waits for the first to be done.
class RemovalOnSignal {
  public:
    RemovalOnSignal();
    RemovalOnSignal(const RemovalOnSignal&) = delete;
    RemovalOnSignal& operator=(const RemovalOnSignal&) = delete;
    ~RemovalOnSignal();

    // Runs `step` with the three signals held back, so that a file it creates or renames is
    // known to be there or gone when one comes; the signal is handled after it.
    template <typename Step> auto heldBack(Step step) {
        const Held held;
        return step();
    }
    // The file to remove, or none; called from within heldBack. A path too long to keep is
    // not removed.
    void remove(const char* path);
    void keep();

  private:
    class Held {
      public:
        Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held();

      private:
        sigset_t previous_{};
    };

    std::unique_lock<std::mutex> one_;
    struct sigaction previous_[3]{};
    bool installed_[3]{};
};

} // namespace nomogram
