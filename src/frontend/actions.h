#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nomogram {

// Everything a user can do in a front end besides pressing a chart button, typing in a field and
// dragging on the chart. The window and the page both offer every one of them.
enum class ActionId {
    CopyReadings,
    CopyLink,
    SaveChart,
    PrintChart,
    SweepTable,
    DialTemplateDialog,
    RemoveEdge,
    StepLeftUp,
    StepLeftDown,
    StepLeftUpLabelled,
    StepLeftDownLabelled,
    StepRightUp,
    StepRightDown,
    StepRightUpLabelled,
    StepRightDownLabelled,
    PinLeft,
    PinRight,
    ContextMenu,
    Help,
    About,
    Reset,
    Stop,
};

// A key with its modifiers. Keys are named as the help and the README write them: "Up", "Down",
// "PageUp", "PageDown", "Escape", "F1", "F10", "Menu", and single capital letters "C", "D", "L",
// "P", "S", "T".
struct KeyChord {
    std::string_view key;
    bool shift = false;
    bool ctrl = false;

    bool operator==(const KeyChord&) const = default;
};

// Where an action's keys work: anywhere in the window or page, or only while the chart has the
// keyboard focus.
enum class KeyScope { Anywhere, Chart };

struct Action {
    ActionId id;
    // A stable name for bindings and tests: "copy-readings", "step-left-up", ...
    std::string_view name;
    // Its keys, the first being the one menus and help show; empty for none.
    std::span<const KeyChord> keys;
    KeyScope scope;
    // The caption of its menu item or button, e.g. "Copy readings", "Table of the sweep...".
    std::string_view caption;
    // The group of the chart's context menu it is in (separators between groups), 0 for none.
    int menuGroup;
    // What it does, one sentence for the help.
    std::string_view help;
};

// Every action, in the order the context menu and the help list them.
std::span<const Action> actionTable();
const Action& action(ActionId id);
// The action a key runs where the focus is (`onChart`: the chart has it); nullptr for none.
const Action* actionForKey(const KeyChord& chord, bool onChart);
// "Ctrl+C", "Shift+PageUp": a chord as the help, the menus and the README write it.
std::string keyText(const KeyChord& chord);
// An action's keys as the help and the README's key list write them: "Shift+F10 or Menu".
std::string keysText(const Action& action);

} // namespace nomogram
