#include "frontend/front_end.h"
#include "window/help_window.h"
#include "window/qt_text.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace nomogram {
namespace {

QString helpText() {
    return qtText(FrontEnd(FrontEndKind::Window).helpText());
}

// The help fits the free part of the screen with its frame, however small, and its text scrolls
// where it does not all fit; Close stays in the window.
TEST(HelpWindow, FitsTheAvailableAreaAndScrolls) {
    const QMargins frame(4, 24, 4, 4);
    struct Case {
        const char* screen;
        QRect available;
    };
    const Case cases[] = {
        {"1024 x 600 with a panel", QRect(0, 0, 1024, 570)},
        {"800 x 480", QRect(0, 0, 800, 480)},
        {"640 x 400 off the origin", QRect(100, 50, 640, 400)},
    };
    for (const Case& c : cases) {
        HelpWindow help(QStringLiteral("nomogram: help"), helpText(), nullptr);
        help.fitTo(c.available, frame);
        const QSize wanted = help.wantedSize();
        EXPECT_LE(help.width() + frame.left() + frame.right(), c.available.width()) << c.screen;
        EXPECT_LE(help.height() + frame.top() + frame.bottom(), c.available.height()) << c.screen;
        EXPECT_EQ(help.size(), wanted.boundedTo(c.available.size().shrunkBy(frame))) << c.screen;
        help.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&help)) << c.screen;
        EXPECT_TRUE(help.rect().contains(help.closeButton().geometry())) << c.screen;
        EXPECT_GT(help.text().verticalScrollBar()->maximum(), 0) << c.screen;
    }
}

// Where the screen has room, the whole text shows without scrolling.
TEST(HelpWindow, ALargeScreenShowsItAll) {
    HelpWindow help(QStringLiteral("nomogram: help"), helpText(), nullptr);
    help.fitTo(QRect(0, 0, 2400, 1600), QMargins(4, 24, 4, 4));
    EXPECT_EQ(help.size(), help.wantedSize());
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.text().verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(help.text().toPlainText(), helpText());
}

} // namespace
} // namespace nomogram
