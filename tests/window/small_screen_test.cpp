#include "support/pointer.h"
#include "support/window_controls.h"
#include "window/drawing_area.h"
#include "window/tform1.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace nomogram {
namespace {

// Run on a 1024 x 600 screen (NOMOGRAM_TEST_SCREEN=small): the window fits it and its content
// scrolls, the layout itself unchanged.
TEST(SmallScreen, TheContentScrollsAndEveryPartCanBeReached) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(available.height(), 698) << "run with NOMOGRAM_TEST_SCREEN=small";
    TForm1 form;
    form.setFailureReport([](const std::string&) { return true; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_LE(form.width(), available.width());
    EXPECT_LE(form.height(), available.height());
    EXPECT_EQ(form.maximumSize(), QSize(1035, 698));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form.clientArea().size(), QSize(1035, 698));
    EXPECT_EQ(control(form, "vAngle")->geometry(), QRect(248, 600, 35, 16));

    QScrollArea& scroll = form.scrollArea();
    QWidget* vAngle = control(form, "vAngle");
    EXPECT_TRUE(vAngle->visibleRegion().isEmpty());
    scroll.ensureWidgetVisible(vAngle);
    EXPECT_FALSE(vAngle->visibleRegion().isEmpty());
    // Tabbing to the field brings it into view too.
    scroll.verticalScrollBar()->setValue(0);
    EXPECT_TRUE(vAngle->visibleRegion().isEmpty());
    QApplication::setActiveWindow(&form);
    control(form, "StaticText2")->setFocus();
    QTest::keyClick(control(form, "StaticText2"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), vAngle);
    EXPECT_FALSE(vAngle->visibleRegion().isEmpty());

    // The bottom right of the chart.
    scroll.verticalScrollBar()->setValue(scroll.verticalScrollBar()->maximum());
    scroll.horizontalScrollBar()->setValue(scroll.horizontalScrollBar()->maximum());
    EXPECT_TRUE(form.drawingArea().visibleRegion().contains(QPoint(1014, 682)));

    // The readout lies in the part of the chart in view, wherever the window is scrolled.
    QTest::mouseClick(control(form, "hdial"), Qt::LeftButton);
    for (const int vertical : {0, scroll.verticalScrollBar()->maximum()}) {
        scroll.verticalScrollBar()->setValue(vertical);
        testing::dragAcross(form.drawingArea(), QPointF(400, 437), QPointF(700, 485));
        ASSERT_TRUE(form.drawingArea().straightEdge().isLaid());
        const QRect box = form.drawingArea().readoutRect();
        const QRegion seen = form.drawingArea().visibleRegion();
        EXPECT_TRUE(seen.contains(box.topLeft()) && seen.contains(box.bottomRight()))
            << "scrolled to " << vertical;
    }
}

// An end dragged to the border of the view goes on: the view scrolls under the held pointer, and
// the end follows it onto the part of the chart that comes into view.
TEST(SmallScreen, ADragAtTheBorderScrollsTheView) {
    TForm1 form;
    form.setFailureReport([](const std::string&) { return true; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(control(form, "hdial"), Qt::LeftButton);
    QScrollBar& down = *form.scrollArea().verticalScrollBar();
    down.setValue(0);
    ASSERT_GT(down.maximum(), 0);
    DrawingArea& area = form.drawingArea();
    const QWidget& view = *form.scrollArea().viewport();
    const QPointF start(400, 100);
    const QPointF atBottom = area.mapFrom(&view, QPoint(500, view.height() - 2));
    testing::sendMouse(area, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    testing::sendMouse(area, QEvent::MouseMove, atBottom, Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(area.straightEdge().isDragging());
    const double endBefore = area.straightEdge().line()->to.y;
    EXPECT_TRUE(QTest::qWaitFor([&down] { return down.value() == down.maximum(); }));
    EXPECT_GT(area.straightEdge().line()->to.y, endBefore + down.maximum() / 2.0);
    testing::sendMouse(area, QEvent::MouseButtonRelease,
                       area.mapFrom(&view, QPoint(500, view.height() - 2)), Qt::LeftButton,
                       Qt::NoButton);
    EXPECT_FALSE(area.straightEdge().isDragging());
}

} // namespace
} // namespace nomogram
