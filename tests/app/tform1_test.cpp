/*
 * Drives the main window through its controls and checks layout, starting texts, tab order, drawn
 * pixels and the ways a chart can fail. The fixture puts a lambda in place of the modal failure
 * report: it records each text in reports and returns answerOk, which a test sets before its click
 * to choose OK or Cancel. Single pixels are read from the form's client image in client
 * coordinates, so those checks need no visible window. Tests that grab the window or ask whether
 * something is visible call show() first.
 */
#include "app/command/chart_images.h"
#include "app/layout_table.h"
#include "app/tform1.h"
#include "support/rgb_images.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace nomogram {
namespace {

QString qs(std::string_view text) {
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A null widget or one of another kind gives an empty string, so a wrong name shows up as a failed
// comparison and not as a crash.
QString textOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return button->text();
    }
    return {};
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Captures the fixture, so answerOk is read when the report comes, not when it is
        // installed.
        form.setFailureReport([this](const std::string& text) {
            reports.push_back(text);
            return answerOk;
        });
    }

    // Null if the name belongs to another kind of control; the tests dereference the result
    // untested.
    QLineEdit* edit(const char* name) { return qobject_cast<QLineEdit*>(form.control(name)); }
    QString caption(const char* name) { return textOf(form.control(name)); }
    // Masks off the top byte, the alpha of a QRgb, since the constants below carry none.
    QRgb pixel(int x, int y) { return form.clientImage().at(x, y) & 0xFFFFFFU; }

    void click(const char* name) { QTest::mouseClick(form.control(name), Qt::LeftButton); }

    TForm1 form;
    std::vector<std::string> reports;
    bool answerOk = true;
};

constexpr QRgb kWhitePixel = 0xFFFFFF;
// 100 is 0x64: the colour number has red in its lowest byte, a QRgb in its third, which gives
// 0x640000.
constexpr QRgb kDarkRed = 0x640000; // colour 100
constexpr QRgb kRedPixel = 0xFF0000;

TEST_F(WindowTest, EveryControlStandsWhereTheLayoutPutsIt) {
    EXPECT_EQ(form.objectName(), "Form1");
    // Holds only where the screen has room for the whole client area; on a smaller one the window
    // is fitted to the screen.
    EXPECT_EQ(form.size(), QSize(1035, 698));
    EXPECT_EQ(form.windowTitle(), "Nomogram for sundial design - October 6, 2009 - "
                                  "http://nomogram.example.org - Vedezoz");
    for (const ControlSpec& item : layoutTable()) {
        QWidget* widget = form.control(item.name);
        // Asserted, because the next check dereferences the widget.
        ASSERT_NE(widget, nullptr) << item.name;
        EXPECT_EQ(widget->geometry(), QRect(item.left, item.top, item.width, item.height))
            << item.name;
        EXPECT_EQ(textOf(widget), qs(item.caption)) << item.name;
    }
    EXPECT_EQ(caption("StaticText1"), "   S T O P");
    EXPECT_EQ(caption("Label1"), "Type 1 nomogram:  |  |  |    ");
    EXPECT_EQ(caption("anaXY"), "ana:x:y");
}

TEST_F(WindowTest, StartsWithTheInitialFieldsAndRecommendations) {
    EXPECT_EQ(edit("mRvalue")->text(), "10");
    EXPECT_EQ(edit("bValue")->text(), "150");
    EXPECT_EQ(edit("yDisp")->text(), "-150");
    EXPECT_EQ(edit("vAngle")->text(), "60");
    for (const char* name : {"recmRvalue", "recDisplaceY", "recBvalue"}) {
        EXPECT_EQ(caption(name), "-0-") << name;
    }
    EXPECT_EQ(caption("Label20"), "recommend 60");
}

TEST_F(WindowTest, TabOrderFollowsTheLayout) {
    const std::vector<const char*> order{
        "hdial",   "vdial",       "mPdial", "sunRiseSet", "vdecSD",    "vdecSH",    "vdecDL",
        "mPdial2", "mRvalue",     "bValue", "testType1",  "testType2", "testType4", "StaticText1",
        "yDisp",   "StaticText2", "vAngle", "testType3",  "hdial3",    "anaXY",     "anaGnomon"};
    // Compares direct neighbours, so a widget slipping in between two of them fails too. The 21
    // names make 20 pairs.
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_EQ(form.control(order[i - 1])->nextInFocusChain(), form.control(order[i]))
            << order[i - 1];
    }
}

TEST_F(WindowTest, TestType1DrawsPixelExactly) {
    // A child of a hidden window is never visible, so without this the checks after the click
    // would prove nothing.
    form.show();
    EXPECT_TRUE(form.control("advisory")->isVisible());
    click("testType1");
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(form.control("advisory")->isVisible());
    EXPECT_FALSE(form.control("Label7")->isVisible());
    EXPECT_EQ(caption("recmRvalue"), "10");
    EXPECT_EQ(caption("Label20"), "recommend: N/A");
    // The frame in colour 100, its corners included once the four lines close it.
    EXPECT_EQ(pixel(350, 18), kDarkRed);
    EXPECT_EQ(pixel(999, 18), kDarkRed);
    EXPECT_EQ(pixel(1000, 667), kDarkRed);
    // The frame's right line stands at x 1000, so this pixel is the first one beyond it.
    EXPECT_EQ(pixel(1001, 18), kWhitePixel);
    // The left scale's zero tick: 10 pixels from x 400 leftwards, its end pixel (390) excluded.
    EXPECT_EQ(pixel(400, 68), kRedPixel);
    EXPECT_EQ(pixel(391, 68), kRedPixel);
    EXPECT_EQ(pixel(390, 68), kWhitePixel);
    // The cleared area's corners are white, the pixel just outside it untouched.
    EXPECT_EQ(pixel(335, 3), kWhitePixel);
    // The last pixel of the area: 335 + 680 - 1 is 1014 and 3 + 680 - 1 is 682.
    EXPECT_EQ(pixel(1014, 682), kWhitePixel);
}

TEST_F(WindowTest, TheChartSurvivesARepaint) {
    form.show();
    click("testType1");
    const QImage before = form.grab().toImage();
    // Hiding, showing and repainting make the window paint afresh, so the chart must come from a
    // stored image.
    form.hide();
    form.show();
    form.repaint();
    EXPECT_EQ(form.grab().toImage(), before);
    EXPECT_EQ(pixel(400, 68), kRedPixel);
}

// At a screen scale of 1 the window shows the canvas's pixels as they are: the screen, a saved
// PNG and `nomogram render` agree pixel for pixel.
TEST_F(WindowTest, TheScreenShowsTheCanvasPixels) {
    form.show();
    for (const char* chart : {"hdial", "hdial3"}) {
        click(chart);
        // Brings the grab to a known pixel format, as images that differ in format can compare
        // unequal.
        const QImage screen = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // At a screen scale of 2 the grab would be 2070 x 1396 and the copy below would take the
        // wrong part.
        ASSERT_EQ(screen.size(), QSize(1035, 698));
        EXPECT_EQ(screen.copy(335, 3, 680, 680), testing::qtImage(drawingArea(form.clientImage())))
            << chart;
    }
}

TEST_F(WindowTest, ResetRestoresTheFieldsAndNothingElse) {
    click("testType1");
    const RgbImage chart = form.clientImage();
    edit("mRvalue")->setText("abc");
    edit("yDisp")->setText("7");
    edit("bValue")->setText("");
    edit("vAngle")->setText("1");
    click("StaticText2");
    EXPECT_EQ(edit("mRvalue")->text(), "10");
    EXPECT_EQ(edit("yDisp")->text(), "-150");
    EXPECT_EQ(edit("bValue")->text(), "150");
    EXPECT_EQ(edit("vAngle")->text(), "60");
    // The recommendation is still the chart's, not the "-0-" of a fresh window.
    EXPECT_EQ(caption("recmRvalue"), "10");
    EXPECT_EQ(form.clientImage(), chart);
}

TEST_F(WindowTest, AFieldHoldingAbcIsReportedBeforeAnythingChanges) {
    const RgbImage before = form.clientImage();
    edit("mRvalue")->setText("abc");
    click("testType1");
    // Asserted, because front() on an empty vector is undefined.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports.front(), "\"abc\" is an invalid integer.\r\rPress Ok to ignore and risk data "
                               "corruption.\rPress Cancel to kill the program.");
    // The bad text is met before the drawing starts, so neither the image nor the recommendation
    // has changed.
    EXPECT_EQ(form.clientImage(), before);
    EXPECT_EQ(caption("recmRvalue"), "-0-");
}

TEST_F(WindowTest, BadYDispLeavesThePrologueDrawn) {
    edit("yDisp")->setText("x");
    click("testType1");
    ASSERT_EQ(reports.size(), 1U);
    // Here the failure comes halfway: the recommendation and the frame are there already, but the
    // left scale's zero tick at (400, 68) is not.
    EXPECT_EQ(caption("recBvalue"), "150");
    EXPECT_EQ(pixel(350, 18), kDarkRed);
    EXPECT_EQ(pixel(400, 68), kWhitePixel);
}

TEST_F(WindowTest, CancelOnTheReportEndsTheProgram) {
    form.show();
    answerOk = false;
    // A valid integer, yet the chart fails with it, so a report does not need unreadable text.
    edit("bValue")->setText("0");
    click("testType1");
    EXPECT_EQ(reports.size(), 1U);
    // No event loop runs here for exit() to end, so the hidden window is the sign that Cancel was
    // obeyed.
    EXPECT_FALSE(form.isVisible());
}

TEST_F(WindowTest, StopClosesTheWindow) {
    form.show();
    click("testType1");
    click("StaticText1");
    // Expected as soon as the click returns, with no turn of the event loop in between.
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace nomogram
