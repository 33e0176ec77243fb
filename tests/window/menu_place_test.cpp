#include "window/menu_place.h"

#include <gtest/gtest.h>

namespace nomogram {
namespace {

// The menu opened by keyboard covers none of the readout: left of it where there is room, then
// right, below, above; onto the screen where none of them fits.
TEST(MenuBeside, TheFirstPlaceOnTheScreen) {
    const QRect screen(0, 0, 1024, 600);
    const QSize menu(220, 160);
    struct Case {
        const char* where;
        QRect readout;
        QPoint expected;
    };
    const Case cases[] = {
        {"top right of the chart", QRect(820, 20, 170, 60), QPoint(600, 20)},
        {"at the left edge", QRect(10, 20, 170, 60), QPoint(180, 20)},
        {"as wide as the screen, at the top", QRect(0, 20, 1024, 60), QPoint(0, 80)},
        {"as wide as the screen, at the bottom", QRect(0, 500, 1024, 60), QPoint(0, 340)},
        {"the whole screen", QRect(0, 0, 1024, 600), QPoint(0, 440)},
    };
    for (const Case& c : cases) {
        const QPoint at = menuBeside(c.readout, menu, screen);
        EXPECT_EQ(at, c.expected) << c.where;
        EXPECT_TRUE(screen.contains(QRect(at, menu))) << c.where;
        if (c.readout != screen) {
            EXPECT_FALSE(QRect(at, menu).intersects(c.readout)) << c.where;
        }
    }
}

} // namespace
} // namespace nomogram
