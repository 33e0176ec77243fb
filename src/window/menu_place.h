#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace nomogram {

// Where a menu of `menu`'s size opens beside `beside` (the readout it is about to copy, in screen
// pixels) so that it covers none of it: to its left, else to its right, below or above, the
// first of these that lies wholly on `screen`; where none does, below it, moved onto the screen.
// The menu's top left corner.
QPoint menuBeside(const QRect& beside, QSize menu, const QRect& screen);

} // namespace nomogram
