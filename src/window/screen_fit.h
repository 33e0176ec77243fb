#pragma once

#include <QMargins>
#include <QSize>

namespace nomogram {

// The size of a window's inside that, with the window manager's frame around it, fits the
// available part of a screen: `wanted`, or less where the screen is smaller.
inline QSize fittedInside(QSize wanted, QSize available, QMargins frame) {
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    return wanted.boundedTo(room);
}

} // namespace nomogram
