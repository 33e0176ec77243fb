#include "window/drag_scroller.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace nomogram {
namespace {

// Within kBorder pixels of a side the view scrolls toward it, faster nearer it and beyond it, but
// never more than kLargestStep; elsewhere not at all.
TEST(DragScroller, StepsTowardTheNearBorder) {
    const QSize view(400, 300);
    struct Case {
        QPoint at;
        QPoint step;
    };
    const Case cases[] = {
        {{200, 150}, {0, 0}},  {{24, 24}, {0, 0}},      {{375, 275}, {0, 0}}, {{23, 150}, {-2, 0}},
        {{0, 150}, {-13, 0}},  {{-100, 150}, {-20, 0}}, {{376, 150}, {1, 0}}, {{399, 150}, {12, 0}},
        {{200, 299}, {0, 12}}, {{200, 900}, {0, 20}},   {{0, 0}, {-13, -13}}, {{399, 10}, {12, -8}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DragScroller::step(c.at, view), c.step) << c.at.x() << ", " << c.at.y();
    }
}

// Held near the bottom right of a scroll area, the view scrolls until it can go no further, and
// the pointer, still on the screen, is told over the content it now lies on.
TEST(DragScroller, ScrollsUntilTheViewEnds) {
    QScrollArea scroll;
    scroll.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll.resize(200, 150);
    auto* content = new QWidget;
    content->resize(400, 300);
    scroll.setWidget(content);
    scroll.show();
    std::vector<QPoint> told;
    DragScroller scroller(*content, [&told](QPoint at) { told.push_back(at); });

    scroller.pointerAt(QPoint(100, 75));
    EXPECT_FALSE(scroller.isScrolling());
    const QPoint nearCorner = content->mapFrom(scroll.viewport(), QPoint(195, 145));
    scroller.pointerAt(nearCorner);
    EXPECT_TRUE(scroller.isScrolling());
    ASSERT_TRUE(scroller.scrollOnce());
    const QPoint step = DragScroller::step(QPoint(195, 145), scroll.viewport()->size());
    EXPECT_EQ(scroll.horizontalScrollBar()->value(), step.x());
    EXPECT_EQ(scroll.verticalScrollBar()->value(), step.y());
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.back(), nearCorner + step);
    while (scroller.scrollOnce()) {
    }
    EXPECT_EQ(scroll.horizontalScrollBar()->value(), scroll.horizontalScrollBar()->maximum());
    EXPECT_EQ(scroll.verticalScrollBar()->value(), scroll.verticalScrollBar()->maximum());
    EXPECT_EQ(told.back(), QPoint(scroll.horizontalScrollBar()->maximum(),
                                  scroll.verticalScrollBar()->maximum()) +
                               QPoint(195, 145));

    scroller.stop();
    EXPECT_FALSE(scroller.isScrolling());
}

} // namespace
} // namespace nomogram
