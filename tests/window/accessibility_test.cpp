/*
 * Checks what assistive technology is told about the main window by asking Qt's accessibility
 * interfaces instead of the widgets. The fixture shows a new window for each test and looks its
 * controls up by name, while the free helpers turn an interface into plain lists of labels and
 * actions that can be compared. One test compares a table of controls, another presses two
 * controls through their action interface and watches the window react, and the last checks the
 * chart's rectangle and what lies outside it.
 */
#include "support/window_controls.h"
#include "window/drawing_area.h"
#include "window/tform1.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace nomogram {
namespace {

// Gives null for a null widget, so callers have one null check to make for both a missing widget
// and a missing interface.
QAccessibleInterface* accessibleOf(QWidget* widget) {
    return widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The names of the objects that label `accessible` (its labelled-by relation).
QStringList labelNames(QAccessibleInterface& accessible) {
    QStringList names;
    for (const auto& [other, relation] : accessible.relations(QAccessible::Label)) {
        names << other->text(QAccessible::Name);
    }
    // Sorted so that the result does not depend on the order in which the relations are reported;
    // expected lists must be written in this order. The comparison goes by character code, so
    // "Recommended bValue" comes before "bValue (X separation)": capital R is 82, small b is 98.
    names.sort();
    return names;
}

// An object without an action interface counts as having no actions, so static texts and buttons
// can go through the same check.
QStringList actionNames(QAccessibleInterface& accessible) {
    QAccessibleActionInterface* actions = accessible.actionInterface();
    return actions != nullptr ? actions->actionNames() : QStringList();
}

class AccessibleWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        form.setFailureReport([](const std::string&) { return true; });
        form.show();
    }
    QAccessibleInterface& accessible(const char* name) {
        QAccessibleInterface* found = accessibleOf(control(form, name));
        // Throws because gtest's ASSERT macros need a function that returns void. The exception
        // fails the running test, and callers can use the reference without a null check.
        if (found == nullptr) {
            throw std::logic_error(std::string("no control ") + name);
        }
        return *found;
    }

    TForm1 form;
};

// What a screen reader meets at each kind of control: its role, its name, whether it can be
// pressed, and what labels it.
TEST_F(AccessibleWindow, EachControlHasItsRoleNameActionsAndLabels) {
    struct Case {
        const char* control;
        QAccessible::Role role;
        QString name;
        bool pressable;
        QStringList labelledBy;
    };
    // A field's name need not match its label to the letter: yDisp is named without the trailing
    // space that its label Label11 keeps, so the two spellings below both matter.
    const std::vector<Case> cases{
        {"StaticText1", QAccessible::Button, "Stop", true, {}},
        {"StaticText2", QAccessible::Button, "Reset", true, {}},
        {"hdial", QAccessible::Button, "hdial", true, {}},
        {"anaXY", QAccessible::Button, "ana:x:y", true, {}},
        {"mRvalue",
         QAccessible::EditableText,
         "mRvalue  (scaling factor)",
         false,
         {"Recommended mRvalue", "mRvalue  (scaling factor)"}},
        {"bValue",
         QAccessible::EditableText,
         "bValue (X separation)",
         false,
         {"Recommended bValue", "bValue (X separation)"}},
        {"yDisp",
         QAccessible::EditableText,
         "displaceY (up or down)",
         false,
         {"Recommended displaceY", "displaceY (up or down) "}},
        {"vAngle",
         QAccessible::EditableText,
         "vAngle (angular separation)",
         false,
         {"Recommended vAngle", "vAngle (angular separation)"}},
        {"recDisplaceY", QAccessible::StaticText, "Recommended displaceY", false, {}},
        {"Label20", QAccessible::StaticText, "Recommended vAngle", false, {}},
        {"Label11", QAccessible::StaticText, "displaceY (up or down) ", false, {}},
    };
    for (const Case& c : cases) {
        QAccessibleInterface& control = accessible(c.control);
        EXPECT_EQ(control.role(), c.role) << c.control;
        EXPECT_EQ(control.text(QAccessible::Name), c.name) << c.control;
        // Looks for the press action alone, so a control may offer other actions, such as taking
        // the focus, and still count as not pressable.
        EXPECT_EQ(actionNames(control).contains(QAccessibleActionInterface::pressAction()),
                  c.pressable)
            << c.control;
        EXPECT_EQ(labelNames(control), c.labelledBy) << c.control;
    }
    // A recommendation box labels its field and tells its value.
    QAccessibleInterface& recommendation = accessible("recDisplaceY");
    // The same relation seen from the other end: the loop above went from field to labels, this
    // goes from the label to its one field.
    const auto labelled = recommendation.relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.front().first->object(), control(form, "yDisp"));
    EXPECT_EQ(recommendation.text(QAccessible::Description), QStringLiteral("-0-"));
    // The interface is asked again after the click, so its description must follow the control:
    // "-0-" before a chart, "-150" once hdial is drawn.
    QTest::mouseClick(control(form, "hdial"), Qt::LeftButton);
    EXPECT_EQ(recommendation.text(QAccessible::Description), QStringLiteral("-150"));
}

TEST_F(AccessibleWindow, StopAndResetArePressedAsButtons) {
    auto* mRvalue = control<QLineEdit>(form, "mRvalue");
    mRvalue->setText(QStringLiteral("3"));
    accessible("StaticText2")
        .actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(mRvalue->text(), QStringLiteral("10"));
    // Makes sure that Reset left the window open; otherwise the last check would pass without Stop
    // having done anything.
    ASSERT_TRUE(form.isVisible());
    accessible("StaticText1")
        .actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form.isVisible());
}

// The chart is the 680 x 680 area it draws in, not the client area beneath the controls, and the
// texts shown before the first chart lie beside it, not in it.
TEST_F(AccessibleWindow, TheChartIsTheAreaItDrawsIn) {
    DrawingArea& area = form.drawingArea();
    QAccessibleInterface* chart = accessibleOf(&area);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Chart"));
    // Accessible rectangles are in screen coordinates, so the corner of the cleared area is mapped
    // from the widget before comparing.
    EXPECT_EQ(chart->rect(),
              QRect(area.mapToGlobal(DrawingArea::clearedArea().topLeft()), QSize(680, 680)));
    EXPECT_EQ(chart->childCount(), 0);
    QAccessibleInterface* advisory = accessible("advisory").parent();
    ASSERT_NE(advisory, nullptr);
    EXPECT_EQ(advisory->object(), &form.clientArea());
}

} // namespace
} // namespace nomogram
