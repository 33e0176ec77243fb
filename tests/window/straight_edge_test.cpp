#include "charts/chart_registry.h"
#include "click/chart_click.h"
#include "click/marked_run.h"
#include "frontend/pinned_end_mark.h"
#include "reading/chart_reading.h"
#include "support/pointer.h"
#include "support/straight_edge.h"
#include "support/text_calls.h"
#include "support/window_controls.h"
#include "text/format_fixed.h"
#include "window/chart_export_actions.h"
#include "window/chart_font.h"
#include "window/drawing_area.h"
#include "window/straight_edge.h"
#include "window/tform1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <variant>

namespace nomogram {
namespace {

QPointF pointOf(Point at) {
    return QPointF(at.x, at.y);
}

using testing::doubleClickAt;
using testing::outerPoints;
using testing::sendMouse;

// The readout as "caption | value" lines.
QStringList linesOf(const std::vector<ReadoutLine>& readout) {
    QStringList lines;
    for (const ReadoutLine& line : readout) {
        lines << QString::fromStdString(line.caption + " | " + line.value);
    }
    return lines;
}

class StraightEdgeWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        form.setFailureReport([](const std::string&) { return true; });
        setDialogs();
        form.show();
    }
    // What the window tells and the context menu it opens are recorded: an item the menu offers
    // disabled is recorded with "(disabled)" after its caption.
    void setDialogs() {
        form.drawingArea().exportActions().setDialogs(
            {.saveFileName = {},
             .setUpPrinter = {},
             .tell = [this](const QString& message) { told << message; },
             .warn = [this](const QString& message) { told << message; },
             .showMenu =
                 [this](const QList<QAction*>& offered, const QPoint&) {
                     menu.clear();
                     for (const QAction* action : offered) {
                         menu << action->text() + (action->isEnabled()
                                                       ? QString()
                                                       : QStringLiteral(" (disabled)"));
                     }
                 }});
    }

    void click(std::string_view name) { QTest::mouseClick(control(form, name), Qt::LeftButton); }
    QWidget& area() { return form.drawingArea(); }
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        testing::dragAcross(area(), from, to, modifiers);
    }
    void hover(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        sendMouse(area(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, modifiers);
    }
    const StraightEdgeModel& edge() { return form.drawingArea().straightEdge(); }
    QStringList readout() { return linesOf(edge().readout()); }

    TForm1 form;
    QStringList told;
    QStringList menu;
};

TEST_F(StraightEdgeWindow, ADragReadsTheThreeScalesAndTheExactAnswer) {
    click("hdial");
    const auto [latitude40, hours3] = outerPoints("hdial", 40, 3);
    drag(latitude40, hours3);
    ASSERT_TRUE(edge().isLaid());
    const std::vector<ReadoutLine> lines = edge().readout();
    ASSERT_EQ(lines.size(), 4) << readout().join(" / ").toStdString();
    EXPECT_EQ(linesOf(lines)[0], QString::fromUtf8("Latitude | 40°"));
    // Read from the graduations, within half a graduation (one degree) of the exact 32.73°.
    EXPECT_EQ(lines[1].caption, "Local hour angle");
    EXPECT_NEAR(QString::fromStdString(lines[1].value).chopped(1).toDouble(), 32.7324, 0.5);
    EXPECT_EQ(linesOf(lines)[2], QStringLiteral("Hour from local noon | 3 h"));
    EXPECT_EQ(linesOf(lines)[3], QString::fromUtf8("exact | 32.7324°"));
}

// The captions of the vertical decliners end in a colon already.
TEST_F(StraightEdgeWindow, ACaptionThatEndsInAColonTakesNoSecondOne) {
    for (const char* chart : {"vdecSD", "vdecSH", "vdecDL"}) {
        click(chart);
        const auto [latitude40, declination20] = outerPoints(chart, 40, 20);
        drag(latitude40, declination20);
        const std::vector<ReadoutLine> lines = edge().readout();
        ASSERT_EQ(lines.size(), 4) << chart;
        EXPECT_EQ(linesOf(lines)[0], QString::fromUtf8("Latitude: | 40°")) << chart;
        EXPECT_EQ(edge().readoutText().find("::"), std::string::npos) << edge().readoutText();
    }
}

TEST_F(StraightEdgeWindow, AScaleTheEdgeMissesIsOffScale) {
    click("hdial");
    // A short horizontal edge between the left and center lines crosses only the latitude.
    drag(QPointF(380, 300), QPointF(450, 300));
    const QStringList lines = readout();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Latitude | ")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Local hour angle | off scale"));
    EXPECT_EQ(lines[2], QStringLiteral("Hour from local noon | off scale"));
    EXPECT_EQ(lines[3], QStringLiteral("exact | needs both outer scales"));
}

// Near a graduation of an outer scale an end jumps onto it, so the reading is exactly that
// graduation's value; with Shift it stays where the pointer is.
TEST_F(StraightEdgeWindow, EndsSnapToOuterGraduationsUnlessShiftIsHeld) {
    click("hdial");
    const auto [latitude40, hours3] = outerPoints("hdial", 40, 3);
    const QPointF nearLatitude = latitude40 + QPointF(-2, 1);
    const QPointF nearHours = hours3 + QPointF(1.5, -2.5);
    drag(nearLatitude, nearHours);
    EXPECT_NEAR(edge().line()->from.x, latitude40.x(), 1e-9);
    EXPECT_NEAR(edge().line()->from.y, latitude40.y(), 1e-9);
    QStringList lines = readout();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString::fromUtf8("Latitude | 40°"));
    EXPECT_EQ(lines[2], QStringLiteral("Hour from local noon | 3 h"));

    drag(nearLatitude, nearHours, Qt::ShiftModifier);
    lines = readout();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_NE(lines[0], QString::fromUtf8("Latitude | 40°"));
    EXPECT_NE(lines[2], QStringLiteral("Hour from local noon | 3 h"));
    // Five pixels away is beyond reach.
    drag(latitude40 + QPointF(-5, 0), hours3 + QPointF(0, 5));
    EXPECT_NEAR(edge().line()->from.x, latitude40.x() - 5, 1e-9);
}

TEST_F(StraightEdgeWindow, APressWithoutADragLaysNoEdge) {
    click("hdial");
    sendMouse(area(), QEvent::MouseButtonPress, QPointF(600, 300), Qt::LeftButton, Qt::LeftButton);
    sendMouse(area(), QEvent::MouseButtonRelease, QPointF(600, 300), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(edge().isLaid());
    drag(QPointF(600, 300), QPointF(601, 302));
    EXPECT_FALSE(edge().isLaid());
    // Nor does it take away the edge already laid.
    drag(QPointF(380, 300), QPointF(450, 300));
    ASSERT_TRUE(edge().isLaid());
    drag(QPointF(600, 300), QPointF(600, 300));
    EXPECT_EQ(edge().line()->from.x, 380);
    drag(QPointF(600, 300), QPointF(603, 300));
    EXPECT_EQ(edge().line()->from.x, 600);
}

// A double-click on an outer scale pins the edge there; the other end follows the pointer
// without a button held, and the readout follows it.
TEST_F(StraightEdgeWindow, PinningThenMovingReadsTheSweptValues) {
    click("hdial");
    const auto [latitude40, hours3] = outerPoints("hdial", 40, 3);
    doubleClickAt(area(), latitude40 + QPointF(2, 1));
    ASSERT_TRUE(edge().isPinned());
    EXPECT_EQ(edge().pinnedEnd()->role, ScaleRole::Left);
    EXPECT_EQ(edge().pinnedEnd()->value, 40);
    hover(hours3 + QPointF(2, 0));
    QStringList lines = readout();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString::fromUtf8("Latitude | 40°"));
    EXPECT_EQ(lines[2], QStringLiteral("Hour from local noon | 3 h"));
    EXPECT_EQ(lines[3], QString::fromUtf8("exact | 32.7324°"));
    hover(outerPoints("hdial", 40, 2).second);
    EXPECT_EQ(readout()[2], QStringLiteral("Hour from local noon | 2 h"));
    EXPECT_EQ(readout()[0], QString::fromUtf8("Latitude | 40°"));

    // Esc unpins and takes the edge away.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(edge().isPinned());
    EXPECT_FALSE(edge().isLaid());

    // A double-click off the scales unpins; a click puts the free end down.
    doubleClickAt(area(), latitude40);
    ASSERT_TRUE(edge().isPinned());
    doubleClickAt(area(), QPointF(800, 300));
    EXPECT_FALSE(edge().isPinned());
    hover(QPointF(900, 600));
    EXPECT_EQ(edge().line()->to.x, 800);

    // So does a new chart, which takes the edge away.
    doubleClickAt(area(), latitude40);
    ASSERT_TRUE(edge().isPinned());
    click("hdial");
    EXPECT_FALSE(edge().isPinned());
    EXPECT_FALSE(edge().isLaid());
}

// A pinned end, by a double click or by P and Shift+P, is marked with the model's square in the
// edge's colour, and the readout names it; unpinned, neither shows.
TEST_F(StraightEdgeWindow, ThePinnedEndIsMarked) {
    const auto edgePixelsIn = [this](const QRect& place) {
        const QImage image = form.grab().toImage();
        int count = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                count += (image.pixel(x, y) & 0xFFFFFFU) == 0x0066CCU ? 1 : 0;
            }
        }
        return count;
    };
    const auto pinnedLines = [this] {
        const auto box =
            readoutBox(edge(), form.drawingArea().areaImage(), DrawingArea::clearedArea());
        QStringList lines;
        for (const ReadoutLine& line : box ? box->lines : std::vector<ReadoutLine>()) {
            if (line.value.ends_with(" pinned")) {
                lines << QString::fromStdString(line.caption);
            }
        }
        return lines;
    };
    const auto [latitude40, hours3] = outerPoints("hdial", 40, 3);
    struct Case {
        const char* how;
        std::function<void()> pin;
        QString caption;
    };
    const Case cases[] = {
        {"double click",
         [&, at = latitude40] {
             doubleClickAt(area(), at);
             hover(hours3);
         },
         QStringLiteral("Latitude")},
        {"P", [this] { QTest::keyClick(&area(), Qt::Key_P); }, QStringLiteral("Latitude")},
        {"Shift+P", [this] { QTest::keyClick(&area(), Qt::Key_P, Qt::ShiftModifier); },
         QStringLiteral("Hour from local noon")},
    };
    for (const Case& c : cases) {
        click("hdial");
        drag(latitude40, hours3);
        ASSERT_FALSE(edge().isPinned()) << c.how;
        EXPECT_TRUE(pinnedLines().isEmpty()) << c.how;
        const QPointF start(edge().line()->from.x, edge().line()->from.y);
        const QRect unpinnedMark(start.toPoint() - QPoint(3, 3), QSize(7, 7));
        EXPECT_LT(edgePixelsIn(unpinnedMark), 20) << c.how;

        area().setFocus(Qt::TabFocusReason);
        c.pin();
        ASSERT_TRUE(edge().isPinned()) << c.how;
        const Point from = edge().line()->from;
        const PixelBox mark = pinMark(from);
        EXPECT_EQ(edgePixelsIn(QRect(mark.left, mark.top, mark.width, mark.height)), 49) << c.how;
        EXPECT_EQ(pinnedLines(), QStringList(c.caption)) << c.how;
        EXPECT_TRUE(area().accessibleDescription().contains(QStringLiteral("end is pinned")))
            << c.how;
    }
}

// With Shift the end is pinned to the point of the scale under the pointer, between graduations.
TEST_F(StraightEdgeWindow, ShiftPinsToThePointItself) {
    click("hdial");
    const QPointF latitude20 = outerPoints("hdial", 20, 3).first;
    const QPointF latitude21 = outerPoints("hdial", 21, 3).first;
    const QPointF middle = (latitude20 + latitude21) / 2;
    doubleClickAt(area(), middle + QPointF(1, 0), Qt::ShiftModifier);
    ASSERT_TRUE(edge().isPinned());
    EXPECT_NEAR(edge().line()->from.x, middle.x(), 1e-9);
    EXPECT_NEAR(edge().line()->from.y, middle.y(), 1e-9);
    EXPECT_GT(edge().pinnedEnd()->value, 20.1);
    EXPECT_LT(edge().pinnedEnd()->value, 20.9);
    hover(outerPoints("hdial", 20, 3).second);
    const double latitude = readout()[0].mid(11).chopped(1).toDouble();
    EXPECT_GT(latitude, 20.1);
    EXPECT_LT(latitude, 20.9);
}

TEST_F(StraightEdgeWindow, CtrlCCopiesTheReadout) {
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    click("hdial");
    const auto [latitude40, hours3] = outerPoints("hdial", 40, 3);
    drag(latitude40, hours3);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, QString::fromStdString(edge().readoutText()));
    EXPECT_TRUE(copied.startsWith(QString::fromUtf8("Latitude\t40°\nLocal hour angle\t")));
    EXPECT_TRUE(
        copied.endsWith(QString::fromUtf8("\nHour from local noon\t3 h\nexact\t32.7324°\n")))
        << copied.toStdString();
    // Without a readout there is nothing to copy, and the clipboard keeps what it had.
    QTest::keyClick(&form, Qt::Key_Escape);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_EQ(told, QStringList{"Lay a straight edge across the chart first."});
}

// Left, center and right, whatever order the chart draws its scales in (hdial3 and mPdial2 draw
// the center last).
TEST_F(StraightEdgeWindow, TheReadoutListsLeftCenterRightForEveryChart) {
    for (const ChartEntry& chart : allCharts()) {
        click(chart.controlName);
        const ChartMarks marks = testing::marksOf(chart.handler);
        const auto& left = testing::graduationsOf(marks, ScaleRole::Left);
        const auto& right = testing::graduationsOf(marks, ScaleRole::Right);
        drag(pointOf(left[left.size() / 2].at), pointOf(right[right.size() / 2].at));
        QStringList captions;
        for (const ReadoutLine& line : edge().readout()) {
            captions << QString::fromStdString(line.caption);
        }
        const auto caption = [&marks](ScaleRole role) {
            return QString::fromStdString(marks.scale(role)->caption);
        };
        EXPECT_EQ(captions, QStringList({caption(ScaleRole::Left), caption(ScaleRole::Center),
                                         caption(ScaleRole::Right), QStringLiteral("exact")}))
            << chart.controlName;
    }
}

TEST_F(StraightEdgeWindow, NumbersUseTheLocaleDecimalSeparator) {
    setDecimalSeparator(",");
    click("hdial");
    const auto [latitude40, hours3] = outerPoints("hdial", 40, 3);
    drag(latitude40, hours3);
    const QStringList lines = readout();
    setDecimalSeparator(".");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], QString::fromUtf8("exact | 32,7324°"));
}

// The box goes where it hides the least of the chart: on hdial3 not over the caption
// "Latitude: 0 to 90" in the bottom left corner, which lies farthest from this edge, and over
// none of the chart's texts on the other charts either.
TEST_F(StraightEdgeWindow, TheReadoutCoversTheFewestDrawnPixels) {
    for (const ChartEntry& chart : allCharts()) {
        click(chart.controlName);
        drag(QPointF(600, 340), QPointF(760, 360));
        const QRect box = form.drawingArea().readoutRect();
        testing::TextRecorder recorder;
        NoRecommendationLabels labels;
        drawClick(ChartClick(chart), recorder, labels);
        for (const testing::TextCall& text : recorder.texts) {
            const TextCell cell = chartTextCell(text.text);
            EXPECT_FALSE(box.intersects(QRect(text.x, text.y, cell.width, cell.height)))
                << chart.controlName << ": " << text.text;
        }
    }
}

TEST_F(StraightEdgeWindow, TheEdgeLiesOverTheChartAndLeavesItsPixels) {
    click("testType1");
    const QImage chart = form.grab().toImage();
    const RgbImage kept = form.drawingArea().areaImage();
    drag(QPointF(400, 124), QPointF(700, 628));
    EXPECT_NE(form.grab().toImage(), chart);
    EXPECT_EQ(form.drawingArea().areaImage(), kept);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(edge().isLaid());
    EXPECT_EQ(form.grab().toImage(), chart);
    // Esc typed in a control reaches the window too.
    drag(QPointF(400, 124), QPointF(700, 628));
    ASSERT_TRUE(edge().isLaid());
    QTest::keyClick(&form.field(Field::bValue), Qt::Key_Escape);
    EXPECT_FALSE(edge().isLaid());
    EXPECT_EQ(form.field(Field::bValue).text(), "150");
}

TEST_F(StraightEdgeWindow, ANewChartRemovesTheEdgeAndAFailedSetUpKeepsIt) {
    click("testType1");
    drag(QPointF(400, 124), QPointF(700, 628));
    form.field(Field::mRvalue).setText("abc");
    click("testType2");
    EXPECT_TRUE(edge().isLaid());
    form.field(Field::mRvalue).setText("10");
    click("testType2");
    EXPECT_FALSE(edge().isLaid());
}

TEST_F(StraightEdgeWindow, NothingToReadBeforeAChart) {
    drag(QPointF(400, 124), QPointF(700, 628));
    EXPECT_FALSE(edge().isLaid());
    doubleClickAt(area(), QPointF(400, 124));
    EXPECT_FALSE(edge().isPinned());
}

// Whether the grabbed window shows the straight edge's colour anywhere left of the chart area.
bool edgeOverThePanel(const QImage& image) {
    const int panelRight =
        static_cast<int>(DrawingArea::clearedArea().left() * image.devicePixelRatio());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < panelRight; ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFU) == 0x0066CCU) {
                return true;
            }
        }
    }
    return false;
}

// Dragged past the chart area's left side, the edge stops there as the chart does, and crosses
// none of the controls.
TEST_F(StraightEdgeWindow, TheEdgeIsCutAtTheChartArea) {
    click("hdial");
    drag(QPointF(700, 485), QPointF(100, 305));
    ASSERT_TRUE(edge().isLaid());
    EXPECT_EQ(edge().line()->to.x, 100);
    const QImage image = form.grab().toImage();
    EXPECT_FALSE(edgeOverThePanel(image));
    // Its part over the chart is drawn still.
    bool onChart = false;
    for (int y = 300; y < 490 && !onChart; ++y) {
        onChart = (image.pixel(500, y) & 0xFFFFFFU) == 0x0066CCU;
    }
    EXPECT_TRUE(onChart);
}

// A field keeps Ctrl+C for its own selection only: without one the readings are copied. A press
// on the chart takes the focus from the field.
TEST_F(StraightEdgeWindow, CopyReadingsWorksWhereverTheFocusIs) {
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    click("hdial");
    QLineEdit& field = form.field(Field::bValue);
    field.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field);
    const auto [latitude40, hours3] = outerPoints("hdial", 40, 3);
    drag(latitude40, hours3);
    EXPECT_EQ(QApplication::focusWidget(), &form.drawingArea());

    const QString readings = QString::fromStdString(edge().readoutText());
    field.setFocus();
    field.deselect();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), readings);

    field.selectAll();
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("150"));
}

// Return or Enter in a field draws the chart shown again with the fields' texts.
TEST_F(StraightEdgeWindow, ReturnInAFieldRedrawsTheChartShown) {
    QLineEdit& field = form.field(Field::bValue);
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_FALSE(form.drawingArea().shownChart());
    click("testType1");
    const RgbImage before = form.drawingArea().areaImage();
    field.setText(QStringLiteral("100"));
    QTest::keyClick(&field, Qt::Key_Enter);
    ASSERT_TRUE(form.drawingArea().shownChart());
    EXPECT_EQ(form.drawingArea().shownChart()->chart->controlName, "testType1");
    EXPECT_NE(form.drawingArea().areaImage(), before);
    field.setText(QStringLiteral("150"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(form.drawingArea().areaImage(), before);
}

class KeyboardReading : public StraightEdgeWindow {
  protected:
    void SetUp() override {
        StraightEdgeWindow::SetUp();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), which, modifiers);
    }
};

// Tab reaches the chart after the controls and marks it; the arrow keys lay and move the edge,
// and the readout follows, also for a screen reader.
TEST_F(KeyboardReading, TabReachesTheChartAndTheKeysReadIt) {
    click("hdial");
    control(form, "anaGnomon")->setFocus();
    const QImage unmarked = form.grab().toImage();
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &form.drawingArea());
    EXPECT_TRUE(form.drawingArea().showsFocusMark());
    EXPECT_NE(form.grab().toImage(), unmarked);

    key(Qt::Key_Up);
    ASSERT_TRUE(edge().isLaid());
    const Line laid = *edge().line();
    key(Qt::Key_Up);
    EXPECT_LT(edge().line()->from.y, laid.from.y);
    EXPECT_EQ(edge().line()->to, laid.to);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_GT(edge().line()->to.y, laid.to.y);
    const std::vector<ReadoutLine> lines = edge().readout();
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_NE(lines[3].value, "needs both outer scales");
    EXPECT_EQ(form.drawingArea().accessibleDescription(),
              QString::fromStdString(edge().readoutText()));

    // Page keys go to labelled graduations: 40° is one of them on hdial.
    const auto [latitude40, hours3] = outerPoints("hdial", 40, 3);
    drag(latitude40, hours3);
    key(Qt::Key_PageUp);
    key(Qt::Key_PageDown);
    EXPECT_EQ(readout()[0], QString::fromUtf8("Latitude | 40°"));
    // A screen reader is told which end is pinned.
    key(Qt::Key_P);
    EXPECT_EQ(form.drawingArea().accessibleDescription(),
              QString::fromStdString(form.drawingArea().frontEnd().readoutDescription()));
    EXPECT_TRUE(form.drawingArea().accessibleDescription().contains(QStringLiteral("pinned")));

    // Esc takes it away.
    key(Qt::Key_Escape);
    EXPECT_FALSE(edge().isLaid());
}

TEST_F(KeyboardReading, TheMenuKeysOpenTheContextMenuAndPKeysPin) {
    click("hdial");
    form.drawingArea().setFocus(Qt::TabFocusReason);
    key(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(menu.value(0), QStringLiteral("Copy readings (disabled)"));
    EXPECT_TRUE(menu.contains(QStringLiteral("Table of the sweep... (disabled)")));
    menu.clear();
    key(Qt::Key_Menu);
    EXPECT_EQ(menu.value(2), QStringLiteral("Table of the sweep... (disabled)"));

    key(Qt::Key_Up);
    key(Qt::Key_P);
    ASSERT_TRUE(edge().isPinned());
    EXPECT_EQ(edge().pinnedEnd()->role, ScaleRole::Left);
    key(Qt::Key_Menu);
    EXPECT_EQ(menu.mid(0, 3), QStringList({"Copy readings", "Copy link", "Table of the sweep..."}));
    key(Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(edge().pinnedEnd()->role, ScaleRole::Right);
}

// Opened by keyboard, the menu lies beside the readout it is about to copy, covering none of it.
TEST_F(KeyboardReading, TheMenuOpensBesideTheReadout) {
    QRect opened;
    form.drawingArea().exportActions().setDialogs(
        {.saveFileName = {},
         .setUpPrinter = {},
         .tell = {},
         .warn = {},
         .showMenu = [&opened](const QList<QAction*>& offered, const QPoint& at) {
             QMenu shown;
             shown.addActions(offered);
             opened = QRect(at, shown.sizeHint());
         }});
    click("hdial");
    area().setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_P}) {
        QTest::keyClick(&area(), key);
        opened = QRect();
        QTest::keyClick(&area(), Qt::Key_Menu);
        ASSERT_FALSE(opened.isEmpty()) << key;
        const QRect readout = form.drawingArea().readoutRect();
        ASSERT_FALSE(readout.isEmpty()) << key;
        EXPECT_FALSE(
            opened.intersects(QRect(area().mapToGlobal(readout.topLeft()), readout.size())))
            << key;
    }
}

// A pointer press gives the focus without the mark, as desktop programs do.
TEST_F(KeyboardReading, APressFocusesTheChartWithoutAMark) {
    click("hdial");
    drag(QPointF(400, 300), QPointF(700, 400));
    EXPECT_EQ(QApplication::focusWidget(), &form.drawingArea());
    EXPECT_FALSE(form.drawingArea().showsFocusMark());
}

// The controls tell a screen reader what they do.
TEST_F(KeyboardReading, ControlsHaveAccessibleTexts) {
    for (const char* name : {"hdial", "anaGnomon", "StaticText1", "mRvalue"}) {
        QWidget* widget = control(form, name);
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_FALSE(widget->accessibleDescription().isEmpty() &&
                     widget->accessibleName().isEmpty())
            << name;
        if (!widget->toolTip().isEmpty()) {
            EXPECT_EQ(widget->accessibleDescription(), widget->toolTip()) << name;
        }
    }
    EXPECT_EQ(control(form, "mRvalue")->accessibleName(),
              QStringLiteral("mRvalue  (scaling factor)"));
    EXPECT_FALSE(form.drawingArea().accessibleName().isEmpty());
}

} // namespace
} // namespace nomogram
