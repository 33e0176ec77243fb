#pragma once

#include <QtGlobal>

namespace nomogram {

// Guards the start of the window's platform: while it lives, a display that cannot be opened (a
// DISPLAY or WAYLAND_DISPLAY naming no display that is there, a platform that cannot start) ends
// the program with a message that says so and exit status 1, not with an abort. The platform's
// own notes of the start are kept back until then, and passed on when it started.
class DisplayOpening {
  public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

  private:
    QtMessageHandler previous_;
};

} // namespace nomogram
