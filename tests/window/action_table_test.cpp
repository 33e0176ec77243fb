/*
 * Holds the window to the action table: what the table lists must be reachable in the window and
 * have its effect there. The fixture opens a window whose dialogs only record that they were
 * asked, and takes a snapshot of the visible state as a Seen. An Effect compares the snapshots
 * from before and after an action, and a map gives the Effect for each action id. The first test
 * runs each action through its keys, menu item and control, the second covers actions that are
 * unavailable before a chart, and the third compares the help shown with the model's.
 */
#include "frontend/actions.h"
#include "frontend/address.h"
#include "layout/layout_table.h"
#include "support/window_controls.h"
#include "window/chart_export_actions.h"
#include "window/chart_menu.h"
#include "window/dial_template_window.h"
#include "window/drawing_area.h"
#include "window/sweep_table_window.h"
#include "window/tform1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

namespace nomogram {
namespace {

// The toolkit's key for a key the action table names.
Qt::Key qtKey(std::string_view name) {
    // Qt numbers its letter keys in alphabetical order, so the offset from 'A' carries over: "C"
    // gives Key_A + 2, which is Key_C. Other names go to the map below.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return static_cast<Qt::Key>(Qt::Key_A + (name[0] - 'A'));
    }
    static const std::map<std::string_view, Qt::Key> named{
        {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
        {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
        {"Escape", Qt::Key_Escape}, {"F1", Qt::Key_F1},
        {"F10", Qt::Key_F10},       {"Menu", Qt::Key_Menu}};
    // Throws std::out_of_range for a name not listed, so a new key name in the action table fails
    // the test until it is added here.
    return named.at(name);
}

// Starts with no modifiers and carries over Shift and Ctrl, which may both be set.
Qt::KeyboardModifiers qtModifiers(const KeyChord& chord) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, chord.shift);
    modifiers.setFlag(Qt::ControlModifier, chord.ctrl);
    return modifiers;
}

// Two missing edges are the same, a missing and a laid one are not, and two laid ones must agree
// exactly at both ends. The presence check comes first, so b is read only when both have a value.
bool sameEdge(const std::optional<Line>& a, const std::optional<Line>& b) {
    return a.has_value() == b.has_value() && (!a || (a->from == b->from && a->to == b->to));
}

// What a user of the window can see of it: what its dialogs were asked, the clipboard, the edge,
// the fields, whether it is open.
struct Seen {
    // Grows over the life of the window; an effect finds what its own action asked by skipping the
    // entries already there before.
    QStringList asked;
    QString clipboard;
    std::optional<Line> edge;
    std::optional<ScaleRole> pinned;
    QString bValue;
    bool visible = false;
    bool sweepTable = false;
    bool dialTemplate = false;
};

// The window on hdial with the straight edge laid from latitude 40 to 3 h, its dialogs answered by
// the test.
class WindowActions : public ::testing::Test {
  public:
    // Public, because the table test below builds windows in the middle of a test and calls this
    // itself. The dialogs are replaced before the window is shown, so no real one can open and
    // block the run. The save and print answers stand for a user who cancels, so nothing is
    // written.
    void SetUp() override {
        form.setFailureReport([](const std::string&) { return true; });
        form.drawingArea().exportActions().setDialogs({
            .saveFileName =
                [this](const QString&, const std::function<QString(const QString&)>&) {
                    asked << QStringLiteral("save");
                    return QString();
                },
            .setUpPrinter =
                [this](QPrinter&) {
                    asked << QStringLiteral("print");
                    return false;
                },
            .tell = [this](const QString& message) { asked << QStringLiteral("tell: ") + message; },
            .warn = [this](const QString& message) { asked << QStringLiteral("warn: ") + message; },
            .showMenu = [this](const QList<QAction*>&,
                               const QPoint&) { asked << QStringLiteral("menu"); },
        });
        form.drawingArea().setHelpDialogs({
            .help =
                [this](const QString& title, const QString& text) {
                    asked << QStringLiteral("help: ") + title;
                    helpText = text;
                },
            .about = [this](const QString& title,
                            const QString&) { asked << QStringLiteral("about: ") + title; },
        });
        form.show();
        QApplication::setActiveWindow(&form);
        // The key presses in these tests rely on focus and shortcuts, which Qt gives to the active
        // window, so nothing goes on until this one is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // The clipboard is shared by the whole application. A known text keeps what an earlier
        // window copied from passing for the work of this one.
        QApplication::clipboard()->setText(QStringLiteral("before"));
    }

    // Brings the window to a state in which the actions have something to work on. It asserts,
    // which only leaves this function, so a caller must check for a fatal failure before going on.
    void drawWithEdge() {
        form.openAddress("hdial&edge=40,3");
        ASSERT_TRUE(edge().isLaid());
        // Differs from the 150 that Reset is expected to restore, so a Reset that did nothing
        // would be noticed.
        form.field(Field::bValue).setText(QStringLiteral("7"));
    }
    const StraightEdgeModel& edge() const { return form.drawingArea().straightEdge(); }

    Seen seen() const {
        const std::optional<StraightEdgeModel::PinnedEnd>& pinned = edge().pinnedEnd();
        // Filled by position, so the order here must follow the fields of Seen. The last two
        // values record only whether the window of that kind exists.
        return {asked,
                QApplication::clipboard()->text(),
                edge().line(),
                pinned ? std::optional(pinned->role) : std::nullopt,
                form.field(Field::bValue).text(),
                form.isVisible(),
                form.drawingArea().sweepTableWindow() != nullptr,
                form.findChild<DialTemplateWindow*>() != nullptr};
    }

    // Presses the action's key where it works: on the chart, or in a field for the keys that
    // work anywhere.
    void press(const Action& action, const KeyChord& chord) {
        QWidget* target = &form.drawingArea();
        // The chart takes the focus first, which is where keys of the narrower scope are pressed;
        // keys that work anywhere are then tried from a field, the harder place for them.
        target->setFocus(Qt::TabFocusReason);
        if (action.scope == KeyScope::Anywhere) {
            // Without a selection, which would be the field's to copy.
            QLineEdit& field = form.field(Field::mRvalue);
            field.setFocus(Qt::OtherFocusReason);
            field.deselect();
            target = &field;
        }
        QTest::keyClick(target, qtKey(chord.key), qtModifiers(chord));
    }

    TForm1 form;
    QStringList asked;
    QString helpText;
};

using Effect = std::function<void(const Seen& before, const Seen& after)>;

// One dialog was asked for, the one named.
Effect asks(const QString& dialog) {
    // The name is captured by value because the returned function outlives this call. With one
    // entry before and two after, mid(1) leaves the one added; none or several fail. The match is
    // by prefix, so "help: " accepts any title.
    return [dialog](const Seen& before, const Seen& after) {
        const QStringList added = after.asked.mid(before.asked.size());
        ASSERT_EQ(added.size(), 1) << added.join(" / ").toStdString();
        EXPECT_TRUE(added.front().startsWith(dialog)) << added.front().toStdString();
    };
}

// Looks at one end, the from end when first is true and the to end otherwise, and accepts any
// change. Steps up and down can therefore share it, but the direction is not checked.
Effect movesEnd(bool first) {
    return [first](const Seen& before, const Seen& after) {
        // Only the edge afterwards is checked for presence. The edge before is read without a
        // check, so this effect needs a window prepared by drawWithEdge.
        ASSERT_TRUE(after.edge);
        EXPECT_NE(first ? after.edge->from : after.edge->to,
                  first ? before.edge->from : before.edge->to);
    };
}

Effect pins(ScaleRole role) {
    // Comparing an optional with a plain role is true only when it holds that role, so an edge
    // with nothing pinned fails too.
    return [role](const Seen&, const Seen& after) { EXPECT_EQ(after.pinned, role); };
}

// What each action does, as the window shows it. Every action of the table has its entry.
const std::map<ActionId, Effect>& effects() {
    // Built once and looked up by id. An effect tests only the part of the snapshot its action
    // should change, not that the rest stayed the same.
    static const std::map<ActionId, Effect> table{
        {ActionId::CopyReadings,
         [](const Seen&, const Seen& after) {
             EXPECT_TRUE(after.clipboard.startsWith("Latitude"));
         }},
        {ActionId::CopyLink,
         [](const Seen&, const Seen& after) {
             EXPECT_TRUE(after.clipboard.startsWith("hdial&")) << after.clipboard.toStdString();
             // The link must end with the same edge, 40 and 3, that drawWithEdge opened the window
             // with.
             EXPECT_TRUE(after.clipboard.endsWith("&edge=40,3")) << after.clipboard.toStdString();
         }},
        {ActionId::SweepTable,
         [](const Seen&, const Seen& after) { EXPECT_TRUE(after.sweepTable); }},
        {ActionId::DialTemplateDialog,
         [](const Seen&, const Seen& after) { EXPECT_TRUE(after.dialTemplate); }},
        {ActionId::SaveChart, asks(QStringLiteral("save"))},
        {ActionId::PrintChart, asks(QStringLiteral("print"))},
        {ActionId::RemoveEdge, [](const Seen&, const Seen& after) { EXPECT_FALSE(after.edge); }},
        {ActionId::StepLeftUp, movesEnd(true)},
        {ActionId::StepLeftDown, movesEnd(true)},
        {ActionId::StepLeftUpLabelled, movesEnd(true)},
        {ActionId::StepLeftDownLabelled, movesEnd(true)},
        {ActionId::StepRightUp, movesEnd(false)},
        {ActionId::StepRightDown, movesEnd(false)},
        {ActionId::StepRightUpLabelled, movesEnd(false)},
        {ActionId::StepRightDownLabelled, movesEnd(false)},
        {ActionId::PinLeft, pins(ScaleRole::Left)},
        {ActionId::PinRight, pins(ScaleRole::Right)},
        {ActionId::ContextMenu, asks(QStringLiteral("menu"))},
        {ActionId::Help, asks(QStringLiteral("help: "))},
        {ActionId::About, asks(QStringLiteral("about: "))},
        {ActionId::Reset, [](const Seen&, const Seen& after) { EXPECT_EQ(after.bValue, "150"); }},
        {ActionId::Stop, [](const Seen&, const Seen& after) { EXPECT_FALSE(after.visible); }},
    };
    return table;
}

// The controls that do the actions without keys or a menu item.
const std::map<ActionId, std::string_view> kControls{{ActionId::Reset, "StaticText2"},
                                                     {ActionId::Stop, "StaticText1"}};

// Every action of the table is offered by the window, by each of its keys, by its item of the
// chart's menu or by its control, and does there what it does.
TEST(WindowActionTable, EveryActionIsOfferedAndDoesItsWork) {
    for (const Action& action : actionTable()) {
        SCOPED_TRACE(std::string(action.name));
        // Stops at an action without an effect, so adding one to the action table means adding an
        // entry above as well.
        ASSERT_TRUE(effects().contains(action.id));
        const Effect& effect = effects().at(action.id);
        int ways = 0;
        // A fresh window for each way, so that one does not hide another's work.
        const auto through = [&](const std::function<void(WindowActions&)>& offer) {
            // A gtest fixture is abstract until it has a TestBody, so an empty one lets it be used
            // as a plain object. Nothing runs SetUp for such an object, hence the call below. The
            // window is destroyed at the end of each way.
            struct Fixture final : WindowActions {
                void TestBody() override {}
            } window;
            window.SetUp();
            window.drawWithEdge();
            // A failed ASSERT inside the two calls above returns only from them. Without this
            // check the action would run in a window that is not ready, and movesEnd could read an
            // edge that is not there.
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            // The sweep table is tried with the left end pinned. Pinning comes before the
            // snapshot, so it belongs to the starting state and not to the effect.
            if (action.id == ActionId::SweepTable) {
                window.form.drawingArea().perform(ActionId::PinLeft);
            }
            const Seen before = window.seen();
            offer(window);
            effect(before, window.seen());
            ++ways;
        };
        for (const KeyChord& chord : action.keys) {
            SCOPED_TRACE(keyText(chord));
            through([&](WindowActions& window) { window.press(action, chord); });
        }
        // Group 0 is taken as having no menu item; an action with any other group must be found in
        // the menu, with the table's caption, and enabled in this state.
        if (action.menuGroup != 0) {
            through([&](WindowActions& window) {
                QAction* item = window.form.drawingArea().chartMenu().item(action.id);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->text().toStdString(), action.caption);
                // Having an item is not enough: it must also be among the entries the menu lists
                // for the present state of the model.
                EXPECT_TRUE(window.form.drawingArea()
                                .chartMenu()
                                .entries(window.form.drawingArea().frontEnd())
                                .contains(item));
                EXPECT_TRUE(item->isEnabled());
                item->trigger();
            });
        }
        if (kControls.contains(action.id)) {
            through([&](WindowActions& window) {
                QTest::mouseClick(control(window.form, kControls.at(action.id)), Qt::LeftButton);
            });
        }
        // Counts the ways that ran to the end, so an action with no key, menu group or control is
        // reported here and not silently passed over.
        EXPECT_GT(ways, 0) << "the window does not offer it";
    }
}

// Before a chart, an action that cannot be done is offered disabled in the menu, with its reason;
// its key says the reason where the action is one of the menu's, and does nothing.
TEST_F(WindowActions, AnUnavailableActionIsDisabledWithItsReason) {
    const FrontEnd& model = form.drawingArea().frontEnd();
    const ChartMenu& menu = form.drawingArea().chartMenu();
    for (const Action& action : actionTable()) {
        SCOPED_TRACE(std::string(action.name));
        // No chart has been drawn in this test, so the model's own answer decides which actions
        // are expected to be unavailable, and the menu and keys are held to it.
        const std::optional<std::string> reason = model.unavailableReason(action.id);
        if (QAction* item = menu.item(action.id)) {
            ASSERT_TRUE(menu.entries(model).contains(item));
            // Checked in both directions: an item with a reason must be disabled, and one without
            // must be enabled.
            EXPECT_EQ(item->isEnabled(), !reason);
            if (reason) {
                EXPECT_EQ(item->toolTip().toStdString(), *reason);
                EXPECT_EQ(item->statusTip().toStdString(), *reason);
            }
        }
        // An available action would do its work when its key is pressed; Stop, for one, would
        // close the window that the rest of the loop needs.
        if (!reason) {
            continue;
        }
        for (const KeyChord& chord : action.keys) {
            // Emptied for each key, so that the list afterwards holds only what this press caused
            // and can be compared as a whole.
            asked.clear();
            const Seen before = seen();
            press(action, chord);
            const Seen after = seen();
            EXPECT_TRUE(sameEdge(after.edge, before.edge));
            EXPECT_EQ(after.clipboard, before.clipboard);
            // An action of the menu must give exactly one message, the reason itself; one that has
            // only keys must stay silent.
            if (action.menuGroup != 0) {
                EXPECT_EQ(after.asked,
                          QStringList{QStringLiteral("tell: ") + QString::fromStdString(*reason)});
            } else {
                EXPECT_TRUE(after.asked.isEmpty());
            }
        }
    }
}

// F1 shows the model's help, made from the action table.
TEST_F(WindowActions, TheHelpIsTheModels) {
    // Pressed in a field and before any chart, so the help must need neither the focus on the
    // chart nor a drawing.
    QTest::keyClick(&form.field(Field::yDisp), Qt::Key_F1);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().startsWith("help: "));
    EXPECT_EQ(helpText.toStdString(), form.drawingArea().frontEnd().helpText());
    for (const Action& action : actionTable()) {
        // The help text is passed with its length, so the conversion does not depend on a
        // terminating zero.
        EXPECT_TRUE(helpText.contains(
            QString::fromUtf8(action.help.data(), static_cast<qsizetype>(action.help.size()))))
            << action.name;
    }
}

} // namespace
} // namespace nomogram
