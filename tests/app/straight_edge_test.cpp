/*
 * Tests the straight edge that a mouse drag lays over a chart, by sending a real window mouse and
 * key events. The tests click a chart's button, drag across the drawing area, then check the
 * readout or whether the edge is still laid. Where a reading matters, outerPoints supplies the
 * pixels of known scale values, so the drag runs through known graduations. The later tests settle
 * what removes the edge and what leaves it.
 */
#include "app/drawing_area.h"
#include "app/tform1.h"
#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "support/window_controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <variant>

namespace nomogram {
namespace {

// Mouse positions here are whole pixels, so an edge can miss the exact point by up to half a pixel
// each way.
QPoint pixelOf(Point at) {
    return QPoint(qRound(at.x), qRound(at.y));
}

// Delivers the event before returning. The button is the one that changed, and held is the state
// after the change.
void send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The moves name no changed button but keep the left one held; the release names the left button
// with none held any more.
void dragEdge(QWidget& area, QPoint from, QPoint to) {
    send(area, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(area, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(area, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(area, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

class StraightEdgeWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // Answers OK at once, so that a failing chart opens no modal box to block the test.
        form.setFailureReport([](const std::string&) { return true; });
        form.show();
    }

    // The points of two values on a chart's outer scales, as the chart drew them.
    std::pair<QPoint, QPoint> outerPoints(std::string_view chart, long double left,
                                          long double right) {
        // Reads with a default FieldTexts, not the form's fields, so the points match the drawn
        // chart only while both hold the same texts.
        const FieldTexts fields;
        const auto outcome = readChart(*findChart(chart), fields, left, right);
        // Throws if the chart could not be read. Both values must lie on their scales, because
        // their points are dereferenced untested.
        const auto& reading = std::get<ChartReading>(outcome);
        return {pixelOf(*reading.left.at), pixelOf(*reading.right.at)};
    }

    void click(std::string_view name) { QTest::mouseClick(control(form, name), Qt::LeftButton); }
    void drag(QPoint from, QPoint to) { dragEdge(form.drawingArea(), from, to); }
    const StraightEdge& edge() { return form.drawingArea().straightEdge(); }

    TForm1 form;
};

TEST_F(StraightEdgeWindow, ADragReadsTheThreeScalesAndTheExactAnswer) {
    click("hdial");
    const auto [latitude40, hours3] = outerPoints("hdial", 40, 3);
    drag(latitude40, hours3);
    ASSERT_TRUE(edge().isLaid());
    const QStringList readout = edge().readout();
    // Three scales and the exact answer. The assertion stops the test before the indexing below
    // could run past the end.
    ASSERT_EQ(readout.size(), 4) << readout.join(" | ").toStdString();
    EXPECT_EQ(readout[0], QString::fromUtf8("Latitude: 40°"));
    // Read from the graduations, within half a graduation (one degree) of the exact 32.73°.
    ASSERT_TRUE(readout[1].startsWith("Local hour angle: ")) << readout[1].toStdString();
    // The caption with its colon and space is 18 characters long, and the last character is the
    // degree sign: "Local hour angle: 32.5°" leaves "32.5".
    const double read = readout[1].mid(18).chopped(1).toDouble();
    // Three hours are 45° of hour angle: sin 40° times tan 45° is 0.6428, the tangent of 32.7324°.
    EXPECT_NEAR(read, 32.7324, 0.5);
    EXPECT_EQ(readout[2], QStringLiteral("Hour from local noon: 3 h"));
    EXPECT_EQ(readout[3], QString::fromUtf8("exact: 32.7324°"));
}

// The captions of the vertical decliners end in a colon already.
TEST_F(StraightEdgeWindow, ACaptionThatEndsInAColonTakesNoSecondOne) {
    for (const char* chart : {"vdecSD", "vdecSH", "vdecDL"}) {
        click(chart);
        const auto [latitude40, declination20] = outerPoints(chart, 40, 20);
        drag(latitude40, declination20);
        const QStringList readout = edge().readout();
        ASSERT_EQ(readout.size(), 4) << chart;
        EXPECT_EQ(readout[0], QString::fromUtf8("Latitude: 40°")) << chart;
        // Skipping four characters drops "vdec", so vdecSD must give a line that starts with "SD:
        // ".
        EXPECT_TRUE(readout[1].startsWith(QString::fromLatin1(chart + 4) + QStringLiteral(": ")))
            << readout[1].toStdString();
        // The bar between the lines keeps the end of one and the start of the next from forming a
        // double colon.
        EXPECT_FALSE(readout.join(QLatin1Char('|')).contains(QStringLiteral("::")))
            << readout.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(StraightEdgeWindow, AScaleTheEdgeMissesIsOffScale) {
    click("hdial");
    // A short horizontal edge between the left and center lines crosses only the latitude.
    drag(QPoint(380, 300), QPoint(450, 300));
    // Only the part between the two ends counts: the edge is not extended to scales beyond x 450.
    const QStringList readout = edge().readout();
    ASSERT_EQ(readout.size(), 4);
    EXPECT_TRUE(readout[0].startsWith("Latitude: "));
    EXPECT_EQ(readout[1], QStringLiteral("Local hour angle: off scale"));
    EXPECT_EQ(readout[2], QStringLiteral("Hour from local noon: off scale"));
    EXPECT_EQ(readout[3], QStringLiteral("exact: needs both outer scales"));
}

TEST_F(StraightEdgeWindow, TheEdgeLiesOverTheChartAndLeavesItsPixels) {
    click("testType1");
    const QImage chart = form.grab().toImage();
    const RgbImage kept = form.drawingArea().clientImage();
    drag(QPoint(400, 124), QPoint(700, 628));
    // The grabbed window shows the edge while the chart's own image stays as it was, so the edge
    // is painted on top and never drawn into the chart.
    EXPECT_NE(form.grab().toImage(), chart);
    EXPECT_EQ(form.drawingArea().clientImage(), kept);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(edge().isLaid());
    EXPECT_EQ(form.grab().toImage(), chart);
    // Esc typed in a control reaches the window too.
    drag(QPoint(400, 124), QPoint(700, 628));
    ASSERT_TRUE(edge().isLaid());
    QTest::keyClick(&form.field(Field::bValue), Qt::Key_Escape);
    EXPECT_FALSE(edge().isLaid());
    // The key removed the edge without changing the field's text.
    EXPECT_EQ(form.field(Field::bValue).text(), "150");
}

TEST_F(StraightEdgeWindow, ANewChartRemovesTheEdgeAndAFailedSetUpKeepsIt) {
    click("testType1");
    drag(QPoint(400, 124), QPoint(700, 628));
    // The set-up fails on this text before the new chart begins, so the old chart and its edge
    // stay.
    form.field(Field::mRvalue).setText("abc");
    click("testType2");
    EXPECT_TRUE(edge().isLaid());
    form.field(Field::mRvalue).setText("10");
    click("testType2");
    EXPECT_FALSE(edge().isLaid());
}

// The same drag lays an edge in the tests above, so the missing chart is what prevents it here.
TEST_F(StraightEdgeWindow, NothingToReadBeforeAChart) {
    drag(QPoint(400, 124), QPoint(700, 628));
    EXPECT_FALSE(edge().isLaid());
}

} // namespace
} // namespace nomogram
