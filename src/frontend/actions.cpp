/*
 * Keeps one table of user actions and answers from it which action a key press runs, which row
 * belongs to an id and how its keys are written out. The key arrays come first because the rows
 * only hold spans of them. A key press goes through actionForKey, which compares whole chords and
 * heeds the scope, while keysText builds on keyText. The table is constant, so the references,
 * pointers and spans handed out stay valid while the program runs.
 */
#include "frontend/actions.h"

#include <algorithm>
#include <array>

namespace nomogram {
namespace {

// These arrays live at namespace scope because an Action's span does not own its chords; a
// temporary list written in the row would be gone when the span is read. The flags are shift, then
// ctrl, so {"C", false, true} is Ctrl+C.
constexpr std::array<KeyChord, 1> kCtrlC{{{"C", false, true}}};
constexpr std::array<KeyChord, 1> kT{{{"T"}}};
constexpr std::array<KeyChord, 1> kD{{{"D"}}};
constexpr std::array<KeyChord, 1> kCtrlS{{{"S", false, true}}};
constexpr std::array<KeyChord, 1> kCtrlP{{{"P", false, true}}};
constexpr std::array<KeyChord, 1> kEscape{{{"Escape"}}};
constexpr std::array<KeyChord, 1> kUp{{{"Up"}}};
constexpr std::array<KeyChord, 1> kDown{{{"Down"}}};
constexpr std::array<KeyChord, 1> kPageUp{{{"PageUp"}}};
constexpr std::array<KeyChord, 1> kPageDown{{{"PageDown"}}};
constexpr std::array<KeyChord, 1> kShiftUp{{{"Up", true}}};
constexpr std::array<KeyChord, 1> kShiftDown{{{"Down", true}}};
constexpr std::array<KeyChord, 1> kShiftPageUp{{{"PageUp", true}}};
constexpr std::array<KeyChord, 1> kShiftPageDown{{{"PageDown", true}}};
constexpr std::array<KeyChord, 1> kP{{{"P"}}};
constexpr std::array<KeyChord, 1> kShiftP{{{"P", true}}};
constexpr std::array<KeyChord, 2> kMenuKeys{{{"F10", true}, {"Menu"}}};
constexpr std::array<KeyChord, 1> kF1{{{"F1"}}};

using enum ActionId;
using enum KeyScope;

// The rows do not follow the enum: SweepTable stands before SaveChart here but after it in
// ActionId, so an id must not be used as an index. A new id needs a row, since action relies on
// finding one. A chord should stand in one row only, because the first match wins; P, Shift+P and
// Ctrl+P count as three chords. Rows of one menu group stand together, and {} marks an action
// without a key.
const std::array kActions{
    Action{CopyReadings, "copy-readings", kCtrlC, Anywhere, "Copy readings", 1,
           "Copy the readout's lines as text."},
    Action{CopyLink,
           "copy-link",
           {},
           Anywhere,
           "Copy link",
           1,
           "Copy the address of the chart, its fields and the straight edge, which the window, "
           "the page and the command line all open."},
    Action{SweepTable, "sweep-table", kT, Chart, "Table of the sweep...", 1,
           "Show the table of the sweep from the pinned end over the other outer scale."},
    Action{DialTemplateDialog, "dial-template", kD, Chart, "Dial template...", 1,
           "Make a dial's template at true scale, to save or print, starting from the pinned "
           "end's latitude or wall declination."},
    Action{SaveChart, "save-chart", kCtrlS, Anywhere, "Save chart...", 2,
           "Save the chart, with the straight edge when it crosses both outer scales."},
    Action{PrintChart, "print-chart", kCtrlP, Anywhere, "Print chart...", 2,
           "Print the chart, with the straight edge when it crosses both outer scales."},
    Action{RemoveEdge, "remove-edge", kEscape, Anywhere, "Remove the straight edge", 0,
           "Take the straight edge away, pinned or not."},
    Action{StepLeftUp, "step-left-up", kUp, Chart, "Left end up", 0,
           "Move the left end of the straight edge to the next graduation up its scale."},
    Action{StepLeftDown, "step-left-down", kDown, Chart, "Left end down", 0,
           "Move the left end of the straight edge to the next graduation down its scale."},
    Action{StepLeftUpLabelled, "step-left-up-labelled", kPageUp, Chart, "Left end up to a label", 0,
           "Move the left end of the straight edge to the next labelled graduation up its "
           "scale."},
    Action{StepLeftDownLabelled, "step-left-down-labelled", kPageDown, Chart,
           "Left end down to a label", 0,
           "Move the left end of the straight edge to the next labelled graduation down its "
           "scale."},
    Action{StepRightUp, "step-right-up", kShiftUp, Chart, "Right end up", 0,
           "Move the right end of the straight edge to the next graduation up its scale."},
    Action{StepRightDown, "step-right-down", kShiftDown, Chart, "Right end down", 0,
           "Move the right end of the straight edge to the next graduation down its scale."},
    Action{StepRightUpLabelled, "step-right-up-labelled", kShiftPageUp, Chart,
           "Right end up to a label", 0,
           "Move the right end of the straight edge to the next labelled graduation up its "
           "scale."},
    Action{StepRightDownLabelled, "step-right-down-labelled", kShiftPageDown, Chart,
           "Right end down to a label", 0,
           "Move the right end of the straight edge to the next labelled graduation down its "
           "scale."},
    Action{PinLeft, "pin-left", kP, Chart, "Pin the left end", 0,
           "Pin the left end where it lies; the other end then follows the pointer or the keys."},
    Action{PinRight, "pin-right", kShiftP, Chart, "Pin the right end", 0,
           "Pin the right end where it lies; the other end then follows the pointer or the "
           "keys."},
    Action{ContextMenu, "context-menu", kMenuKeys, Chart, "Menu", 0,
           "Open the chart's menu beside the readout."},
    Action{Help, "help", kF1, Anywhere, "Help", 3, "Show this help."},
    Action{About,
           "about",
           {},
           Anywhere,
           "About nomogram",
           3,
           "Show the program's version and licence."},
    Action{Reset,
           "reset",
           {},
           Anywhere,
           "Reset",
           0,
           "Put the four fields back to their initial texts."},
    Action{Stop,
           "stop",
           {},
           Anywhere,
           "Stop",
           0,
           "End the program; the page goes back to how it opened."},
};

} // namespace

std::span<const Action> actionTable() {
    return kActions;
}

// The id must have a row, as every ActionId does now, since the search result is dereferenced
// directly.
const Action& action(ActionId id) {
    return *std::find_if(kActions.begin(), kActions.end(),
                         [id](const Action& candidate) { return candidate.id == id; });
}

const Action* actionForKey(const KeyChord& chord, bool onChart) {
    for (const Action& candidate : kActions) {
        // A chart-only row is passed over and the search goes on: with the focus elsewhere, Up
        // ends in nullptr while Ctrl+C still finds its row.
        if (candidate.scope == KeyScope::Chart && !onChart) {
            continue;
        }
        // The comparison covers the key and both modifiers, so Shift+Up finds the right end's step
        // and not the left end's plain Up. Key names are case-sensitive: "p" matches nothing.
        if (std::find(candidate.keys.begin(), candidate.keys.end(), chord) !=
            candidate.keys.end()) {
            return &candidate;
        }
    }
    return nullptr;
}

std::string keyText(const KeyChord& chord) {
    // The first piece must be a std::string, because two character pointers cannot be added.
    return std::string(chord.ctrl ? "Ctrl+" : "") + (chord.shift ? "Shift+" : "") +
           std::string(chord.key);
}

std::string keysText(const Action& action) {
    std::string text;
    for (const KeyChord& chord : action.keys) {
        // The separator goes before each chord but the first, so kMenuKeys gives "Shift+F10 or
        // Menu" and an action without keys gives an empty text.
        text += (text.empty() ? "" : " or ") + keyText(chord);
    }
    return text;
}

} // namespace nomogram
