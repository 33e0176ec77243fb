/*
 * Drives the main window through mouse clicks, key presses and field edits, then checks captions,
 * geometry, focus, reported failures and individual pixels. Each fixture test gets a fresh form
 * whose failure reports are collected in a vector, and the fixture's stored answer tells the form
 * whether to go on. Charts are read back from the drawing area's own image, placed on a white
 * canvas of the client's size, so pixel positions are client coordinates. Tests that depend on
 * visibility, keyboard focus or a screen grab show the form first; the others click on a form that
 * is still hidden. One test outside the fixture checks the arithmetic that fits the window to a
 * screen.
 */
#include "charts/chart_registry.h"
#include "layout/layout_table.h"
#include "output/chart_images.h"
#include "support/rgb_images.h"
#include "support/window_controls.h"
#include "window/chart_export.h"
#include "window/drawing_area.h"
#include "window/focus_mark.h"
#include "window/qt_text.h"
#include "window/screen_fit.h"
#include "window/tform1.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace nomogram {
namespace {

// Labels, line edits and push buttons share no text accessor in QWidget, so each type is tried in
// turn. A null pointer or a widget of another kind gives an empty string, which would equal an
// empty caption in a comparison.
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
        // The callback reads answerOk when a failure happens, not when it is installed, so a test
        // can still change the answer after SetUp.
        form.setFailureReport([this](const std::string& text) {
            reports.push_back(text);
            return answerOk;
        });
    }

    QLineEdit* edit(const char* name) { return control<QLineEdit>(form, name); }
    QString caption(std::string_view name) { return textOf(control(form, name)); }
    // The client area as the window keeps it: white, and the drawing area's pixels in their
    // place.
    QImage clientImage() {
        // Starting from white means that whatever lies outside the drawing area reads as white
        // here, whatever controls stand there on the screen.
        QImage client = testing::qtImage(RgbImage(kClientWidth, kClientHeight, kOpaqueWhite));
        // The painter is a temporary that ends with this statement, so painting has finished
        // before the image is returned. Drawing at the cleared area's top left turns the area's
        // own coordinates into client coordinates.
        QPainter(&client).drawImage(DrawingArea::clearedArea().topLeft(),
                                    testing::qtImage(form.drawingArea().areaImage()));
        return client;
    }
    // The mask drops the alpha byte, so an opaque red of 0xFFFF0000 compares equal to kRedPixel,
    // 0xFF0000. Each call builds the whole client image again, so a later click is always seen.
    QRgb pixel(int x, int y) { return clientImage().pixel(x, y) & 0xFFFFFFU; }

    // The event goes straight to the widget, at its centre, which is why it works without showing
    // the form.
    void click(std::string_view name) { QTest::mouseClick(control(form, name), Qt::LeftButton); }

    TForm1 form;
    // One entry per reported failure, in order; it stays empty as long as the charts draw without
    // trouble.
    std::vector<std::string> reports;
    // What the form is told after each report: true is Ok and goes on, false is Cancel and closes
    // the window.
    bool answerOk = true;
};

// These colours carry no alpha byte, to match what pixel() returns.
constexpr QRgb kWhitePixel = 0xFFFFFF;
// 100 is 0x64, and it stands in the red byte.
constexpr QRgb kDarkRed = 0x640000; // colour 100
constexpr QRgb kRedPixel = 0xFF0000;

TEST_F(WindowTest, EveryControlStandsWhereTheLayoutPutsIt) {
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.size(), QSize(1035, 698));
    EXPECT_EQ(form.windowTitle(), "Nomogram for sundial design - October 6, 2009 - "
                                  "http://nomogram.example.org - Vedezoz");
    for (const ControlSpec& item : layoutTable()) {
        QWidget* widget = control(form, item.name);
        // Stops here if a control is absent, since the checks below dereference the pointer.
        ASSERT_NE(widget, nullptr) << item.name;
        EXPECT_EQ(widget->geometry(), QRect(item.left, item.top, item.width, item.height))
            << item.name;
        EXPECT_EQ(textOf(widget), qtText(item.caption)) << item.name;
    }
    // These captions are spelled out because the loop compares the window only with the layout
    // table, and would still pass if a caption changed in both.
    EXPECT_EQ(caption("StaticText1"), "   S T O P");
    EXPECT_EQ(caption("Label1"), "Type 1 nomogram:  |  |  |    ");
    EXPECT_EQ(caption("anaXY"), "ana:x:y");
}

// Nothing has been clicked yet, so the recommendations still hold their "-0-" placeholders. Other
// tests use that text as the sign that no chart got as far as setting them.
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
    // Compares direct neighbours: the 21 names make 20 pairs, and a widget slipped between two of
    // them fails the test even if it takes no focus.
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_EQ(control(form, order[i - 1])->nextInFocusChain(), control(form, order[i]))
            << order[i - 1];
    }
    // The chart comes after the controls.
    QWidget* next = control(form, "anaGnomon")->nextInFocusChain();
    // Steps over widgets that Tab does not stop at. The focus chain is a ring, so the loop ends as
    // long as one widget accepts Tab.
    while ((next->focusPolicy() & Qt::TabFocus) == 0) {
        next = next->nextInFocusChain();
    }
    EXPECT_EQ(next, &form.drawingArea());
}

// Every control that takes the focus shows it, Tab after Tab in the layout's order, and Space,
// Return and keypad Enter click whichever button has it.
TEST_F(WindowTest, TheFocusedControlShowsItAndTheKeysClickIt) {
    form.show();
    QApplication::setActiveWindow(&form);
    // Without an active window QApplication::focusWidget() is null, and the key clicks below would
    // have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Each control is grabbed before the Tab round, to be compared with its look once it has the
    // focus.
    std::vector<std::pair<QWidget*, QImage>> unfocused;
    for (const ControlSpec& item : layoutTable()) {
        if (item.tabOrder) {
            QWidget* widget = control(form, item.name);
            unfocused.emplace_back(widget, widget->grab().toImage());
        }
    }
    const auto* mark =
        dynamic_cast<const FocusMark*>(form.findChild<QWidget*>(QStringLiteral("focusMark")));
    ASSERT_NE(mark, nullptr);
    // Starts at the last control of the layout, so the first Tab must land on the chart and the
    // following ones go once round the controls.
    control(form, "anaGnomon")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &form.drawingArea());
    EXPECT_TRUE(form.drawingArea().showsFocusMark());
    for (std::size_t i = 0; i < unfocused.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // Looks the widget up by the first member of the pair. Only membership is checked here;
        // the exact order is the concern of TabOrderFollowsTheLayout.
        const auto found =
            std::ranges::find(unfocused, focused, &std::pair<QWidget*, QImage>::first);
        ASSERT_NE(found, unfocused.end()) << focused->objectName().toStdString();
        EXPECT_NE(focused->grab().toImage(), found->second) << focused->objectName().toStdString();
        // And a band of the highlight colour around it, over whatever the style draws.
        EXPECT_EQ(mark->marked(), focused) << focused->objectName().toStdString();
        EXPECT_TRUE(mark->geometry().contains(focused->geometry()));
    }
    // A click gives the focus without the band.
    QTest::mouseClick(control(form, "vdial"), Qt::LeftButton);
    EXPECT_EQ(mark->marked(), nullptr);

    // Keypad Enter is a key of its own in Qt and arrives with the keypad modifier, so it is tried
    // apart from Return.
    const struct {
        const char* button;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {{"hdial", Qt::Key_Return, Qt::NoModifier},
                   {"vdial", Qt::Key_Enter, Qt::KeypadModifier},
                   {"mPdial", Qt::Key_Space, Qt::NoModifier}};
    for (const auto& press : presses) {
        QWidget* button = control(form, press.button);
        button->setFocus();
        QTest::keyClick(button, press.key, press.modifiers);
        ASSERT_TRUE(form.drawingArea().shownChart()) << press.button;
        EXPECT_EQ(form.drawingArea().shownChart()->chart->controlName, press.button);
    }
    // StaticText2 is the reset button: Return on it puts bValue back to 150 and leaves the chart
    // of the last press, mPdial, in place.
    edit("bValue")->setText("7");
    control(form, "StaticText2")->setFocus();
    QTest::keyClick(control(form, "StaticText2"), Qt::Key_Return);
    EXPECT_EQ(edit("bValue")->text(), "150");
    EXPECT_EQ(form.drawingArea().shownChart()->chart->controlName, "mPdial");
}

// A chart button says what its chart answers and the relation it solves; a field, what it
// changes.
TEST_F(WindowTest, ControlsExplainThemselvesInTooltips) {
    EXPECT_EQ(control(form, "hdial")->toolTip(),
              QString::fromUtf8("Horizontal dial: hour-line angle H from latitude φ and time t, "
                                "tan H = sin φ × tan(15° × t)"));
    for (const ControlSpec& item : layoutTable()) {
        if (item.kind == ControlKind::ChartButton) {
            const QString tip = control(form, item.name)->toolTip();
            const std::string_view formula = findChart(item.name)->relation.formula;
            EXPECT_TRUE(tip.endsWith(QStringLiteral(", ") + qtText(formula))) << item.name;
            // The tooltip must be more than 20 characters longer than the formula. The separating
            // comma and space take two, so at least 19 are left for saying what the chart answers.
            EXPECT_GT(tip.size(), qtText(formula).size() + 20) << item.name;
        }
    }
    for (const Field field : kAllFields) {
        EXPECT_FALSE(form.field(field).toolTip().isEmpty()) << fieldName(field);
    }
}

// The program's own icon: its straight edge's blue runs across it, its corners are clear.
TEST_F(WindowTest, TheWindowHasTheProgramsIcon) {
    const QIcon icon = form.windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {32, 64, 128}) {
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
        int blue = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor colour = image.pixelColor(x, y);
                // Counts pixels that are strongly blue with little red, which leaves out white and
                // grey. At size 32 more than 16 of them are needed.
                blue += colour.blue() > 150 && colour.red() < 60 ? 1 : 0;
            }
        }
        EXPECT_GT(blue, size / 2) << size;
    }
}

// The window's inside and the window manager's frame together fit the screen's available area.
TEST(WindowFit, TheFrameAndTheInsideFitTheScreen) {
    // Margins are left, top, right, bottom. With 1024 x 600 and margins 1, 24, 1, 1 the inside is
    // 1024 - 2 = 1022 by 600 - 25 = 575. With 1280 x 770 the room is 1278 by 745, more than the
    // client needs, so the client size stays as it is and is not enlarged.
    const QSize client(1035, 698);
    const struct {
        QSize available;
        QMargins frame;
        QSize inside;
    } cases[] = {
        {QSize(1280, 770), QMargins(1, 24, 1, 1), client},
        // 1024 x 600 less a 24-pixel title bar: the bottom strip stays on the screen.
        {QSize(1024, 600), QMargins(1, 24, 1, 1), QSize(1022, 575)},
        {QSize(1024, 600), QMargins(), QSize(1024, 600)},
        // 1280 x 800 at a scale of 1.5, less a panel.
        {QSize(853, 510), QMargins(4, 30, 4, 4), QSize(845, 476)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fittedInside(client, c.available, c.frame), c.inside)
            << c.available.width() << " x " << c.available.height();
    }
}

TEST_F(WindowTest, OffersNoMaximiseButtonThatWouldDoNothing) {
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    form.show();
    EXPECT_EQ(form.size(), QSize(1035, 698));
    // Equal minimum and maximum sizes fix the window's size, so maximising could change nothing.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

TEST_F(WindowTest, EachButtonRunsTheChartOfItsName) {
    std::vector<std::string_view> buttons;
    for (const ControlSpec& item : layoutTable()) {
        if (item.kind == ControlKind::ChartButton) {
            buttons.push_back(item.name);
        }
    }
    // Equal totals here, together with exactly one button per chart name below, make buttons and
    // charts match one to one.
    ASSERT_EQ(buttons.size(), allCharts().size());
    for (const ChartEntry& chart : allCharts()) {
        EXPECT_EQ(std::ranges::count(buttons, chart.controlName), 1) << chart.controlName;
        click(chart.controlName);
        ASSERT_TRUE(form.drawingArea().shownChart()) << chart.controlName;
        // Compares addresses, so the shown chart must be the registry's own entry and not merely
        // one with the same name.
        EXPECT_EQ(form.drawingArea().shownChart()->chart, &chart) << chart.controlName;
    }
    // Every chart must also draw from the initial field values without a report.
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowTest, EachFieldEditsTheFieldOfItsName) {
    for (const Field field : kAllFields) {
        EXPECT_EQ(form.field(field).objectName(), qtText(fieldName(field)));
    }
    // What the chart reads is what its field holds: yDisp's text fails testType1 part way.
    form.field(Field::yDisp).setText("y");
    click("testType1");
    // Must stop the test on a mismatch, because front() on an empty vector is undefined.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports.front().starts_with("\"y\" is an invalid integer.")) << reports.front();
    // The chart counts as shown although it failed, and it keeps the field text it was run with.
    EXPECT_EQ(form.drawingArea().shownChart()->field(Field::yDisp), "y");
}

TEST_F(WindowTest, EachChartFamilySetsTheRecommendationLabels) {
    struct Case {
        const char* chart;
        const char* mRvalue;
        const char* displaceY;
        const char* bValue;
        const char* vAngle;
    };
    // The order matters: testType3 sets every label to a form of N/A, so the numbers expected next
    // prove that testType4 overwrites them all.
    for (const Case& c : {Case{"testType3", "N/A", "N/A", "N/A", "recommend: N/A"},
                          Case{"testType4", "10", "-150", "150", "recommend: 60"},
                          Case{"mPdial2", "10", "-150", "150", "recommend: N/A"}}) {
        click(c.chart);
        EXPECT_EQ(caption("recmRvalue"), c.mRvalue) << c.chart;
        EXPECT_EQ(caption("recDisplaceY"), c.displaceY) << c.chart;
        EXPECT_EQ(caption("recBvalue"), c.bValue) << c.chart;
        EXPECT_EQ(caption("Label20"), c.vAngle) << c.chart;
    }
    // A label grows to its caption, so "-150" never reads as "-15", and keeps its height.
    QWidget* displaceY = control(form, "recDisplaceY");
    // The last case, mPdial2, has left "-150" in this label; sizeHint() is the width that text
    // needs.
    EXPECT_GE(displaceY->width(), displaceY->sizeHint().width());
    EXPECT_GT(displaceY->width(), 17);
    EXPECT_EQ(displaceY->height(), 16);
}

TEST_F(WindowTest, TestType1DrawsPixelExactly) {
    // A child of a hidden window is never visible, so without this the checks after the click that
    // the labels are gone would pass without proving anything.
    form.show();
    EXPECT_TRUE(control(form, "advisory")->isVisible());
    EXPECT_TRUE(control(form, "Label9")->isVisible());
    click("testType1");
    EXPECT_TRUE(reports.empty());
    // The labels in the drawing area are painted over.
    EXPECT_FALSE(control(form, "advisory")->isVisible());
    EXPECT_FALSE(control(form, "Label7")->isVisible());
    EXPECT_FALSE(control(form, "Label9")->isVisible());
    EXPECT_EQ(caption("recmRvalue"), "10");
    EXPECT_EQ(caption("Label20"), "recommend: N/A");
    // The frame in colour 100, its corners included once the four lines close it.
    EXPECT_EQ(pixel(350, 18), kDarkRed);
    EXPECT_EQ(pixel(999, 18), kDarkRed);
    EXPECT_EQ(pixel(1000, 667), kDarkRed);
    EXPECT_EQ(pixel(1001, 18), kWhitePixel);
    // The left scale's zero tick: 10 pixels from x 400 leftwards, its end pixel (390) excluded.
    EXPECT_EQ(pixel(400, 68), kRedPixel);
    EXPECT_EQ(pixel(391, 68), kRedPixel);
    EXPECT_EQ(pixel(390, 68), kWhitePixel);
    // The cleared area's corners are white, the pixel just outside it untouched.
    EXPECT_EQ(pixel(335, 3), kWhitePixel);
    EXPECT_EQ(pixel(1014, 682), kWhitePixel);
}

TEST_F(WindowTest, TheChartSurvivesARepaint) {
    form.show();
    click("testType1");
    // Hiding and showing forces the form to paint again, so the second grab matches only if the
    // chart is kept and not just drawn once at the click.
    const QImage before = form.grab().toImage();
    form.hide();
    form.show();
    form.repaint();
    EXPECT_EQ(form.grab().toImage(), before);
    EXPECT_EQ(pixel(400, 68), kRedPixel);
}

// A chart that reaches beyond the area it clears (hdial with bValue -500 reaches into the control
// panel, with mRvalue $1A above the title and below the frame) is cut at the area's edges, and
// the screen shows the kept chart wherever no control lies.
TEST_F(WindowTest, AChartStaysInTheAreaItClears) {
    form.show();
    struct Click {
        const char* chart;
        const char* bValue;
        const char* mRvalue;
    };
    for (const Click& c : {Click{"hdial", "150", "10"}, Click{"hdial", "-500", "10"},
                           Click{"hdial", "150", "$1A"}, Click{"testType3", "150", "10"}}) {
        // Both fields are set in each round because the form keeps the values of the round before.
        edit("bValue")->setText(c.bValue);
        edit("mRvalue")->setText(c.mRvalue);
        click(c.chart);
        // The message after an assertion is evaluated only when it fails, so front() is not called
        // on an empty vector.
        ASSERT_TRUE(reports.empty()) << reports.front();
        // Begins with the whole form and cuts out each visible control except the drawing area.
        // What remains is a set of rectangles where the screen must equal the kept image,
        // including the white around the chart.
        QRegion uncovered(form.rect());
        for (const QWidget* widget :
             form.clientArea().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (widget != &form.drawingArea() && widget->isVisible()) {
                uncovered -= widget->geometry();
            }
        }
        // QImage treats images of different formats as unequal, so the grab is converted before it
        // is compared.
        const QImage screen = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage kept = clientImage();
        for (const QRect& part : uncovered) {
            EXPECT_EQ(screen.copy(part), kept.copy(part)) << c.chart << " " << c.bValue;
        }
    }
}

TEST_F(WindowTest, ResetRestoresTheFieldsAndNothingElse) {
    click("testType1");
    const QImage chart = clientImage();
    // "abc" and the empty text are not valid integers, yet no report is needed: reset overwrites
    // the fields without reading them.
    edit("mRvalue")->setText("abc");
    edit("yDisp")->setText("7");
    edit("bValue")->setText("");
    edit("vAngle")->setText("1");
    click("StaticText2");
    EXPECT_EQ(edit("mRvalue")->text(), "10");
    EXPECT_EQ(edit("yDisp")->text(), "-150");
    EXPECT_EQ(edit("bValue")->text(), "150");
    EXPECT_EQ(edit("vAngle")->text(), "60");
    EXPECT_EQ(caption("recmRvalue"), "10");
    EXPECT_EQ(clientImage(), chart);
}

// mRvalue is read before testType1 draws or sets a label, so a bad value there leaves the picture
// and the "-0-" caption as they were, even though the report is answered with Ok.
TEST_F(WindowTest, AFieldHoldingAbcIsReportedBeforeAnythingChanges) {
    const QImage before = clientImage();
    edit("mRvalue")->setText("abc");
    click("testType1");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports.front(), "\"abc\" is an invalid integer.\n\nPress Ok to ignore and risk data "
                               "corruption.\nPress Cancel to kill the program.");
    EXPECT_EQ(clientImage(), before);
    EXPECT_EQ(caption("recmRvalue"), "-0-");
}

// The report is the program's message: the field's text stands in it as typed, quotes and
// backslashes and all, since a dialog shows text and acts on none of it.
TEST_F(WindowTest, TheReportQuotesTheFieldAsTyped) {
    for (const QString& typed : {QStringLiteral("\"10\""), QStringLiteral("\\150")}) {
        // Cleared each round so that the size check counts only this click's report.
        reports.clear();
        edit("mRvalue")->setText(typed);
        click("testType1");
        ASSERT_EQ(reports.size(), 1U) << typed.toStdString();
        EXPECT_TRUE(
            reports.front().starts_with("\"" + typed.toStdString() + "\" is an invalid integer.\n"))
            << reports.front();
    }
}

// yDisp is read later than mRvalue and bValue, so by the time it fails the recommendations and the
// frame are already there. The scale is not: (400, 68), red in a complete testType1, is still
// white.
TEST_F(WindowTest, BadYDispLeavesThePrologueDrawn) {
    edit("yDisp")->setText("x");
    click("testType1");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(caption("recBvalue"), "150");
    EXPECT_EQ(pixel(350, 18), kDarkRed);
    EXPECT_EQ(pixel(400, 68), kWhitePixel);
}

TEST_F(WindowTest, CancelOnTheReportEndsTheProgram) {
    form.show();
    answerOk = false;
    // "0" is a valid integer, so this failure comes from using the value and not from reading the
    // text.
    edit("bValue")->setText("0");
    click("testType1");
    EXPECT_EQ(reports.size(), 1U);
    EXPECT_FALSE(form.isVisible());
}

// StaticText1 is the control captioned "   S T O P". The form is shown first, or it would count as
// invisible before the click as well.
TEST_F(WindowTest, StopClosesTheWindow) {
    form.show();
    click("testType1");
    click("StaticText1");
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace nomogram
