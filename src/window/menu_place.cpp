/*
 * Tries four places around a rectangle in turn and, if none fits, pushes the one below onto the
 * screen.
 */
#include "window/menu_place.h"

#include <algorithm>
#include <array>

namespace nomogram {

QPoint menuBeside(const QRect& beside, QSize menu, const QRect& screen) {
    // QRect's right and bottom are its last pixels, hence the + 1: left 100 and width 50 give
    // right 149, and the menu starts at 150.
    const std::array<QPoint, 4> places{
        QPoint(beside.left() - menu.width(), beside.top()),
        QPoint(beside.right() + 1, beside.top()),
        QPoint(beside.left(), beside.bottom() + 1),
        QPoint(beside.left(), beside.top() - menu.height()),
    };
    for (const QPoint& place : places) {
        if (screen.contains(QRect(place, menu))) {
            return place;
        }
    }
    const QPoint below = places[2];
    // The outer max wins, so a menu larger than the screen keeps its top left corner visible.
    return QPoint(std::max(screen.left(), std::min(below.x(), screen.right() + 1 - menu.width())),
                  std::max(screen.top(), std::min(below.y(), screen.bottom() + 1 - menu.height())));
}

} // namespace nomogram
