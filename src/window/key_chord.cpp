/*
 * Reduces a key press to a key name with Shift and Ctrl flags. Letters are cut out of a constant
 * alphabet, the other keys are looked up in a small table, and a key found in neither gives no
 * chord. The names are views into static storage, so they stay valid after the event is gone.
 */
#include "window/key_chord.h"

#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace nomogram {
namespace {

struct NamedKey {
    int key;
    std::string_view name;
};

constexpr std::array<NamedKey, 8> kNamedKeys{{{Qt::Key_Up, "Up"},
                                              {Qt::Key_Down, "Down"},
                                              {Qt::Key_PageUp, "PageUp"},
                                              {Qt::Key_PageDown, "PageDown"},
                                              {Qt::Key_Escape, "Escape"},
                                              {Qt::Key_F1, "F1"},
                                              {Qt::Key_F10, "F10"},
                                              {Qt::Key_Menu, "Menu"}}};

std::optional<std::string_view> keyName(int key) {
    // Views into this literal outlive the chord, as the table's own names do.
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Relies on Qt numbering Key_A to Key_Z without gaps: Key_C lies 2 after Key_A and gives the
    // one letter at offset 2, "C".
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return kLetters.substr(static_cast<std::size_t>(key - Qt::Key_A), 1);
    }
    const auto* named = std::ranges::find(kNamedKeys, key, &NamedKey::key);
    if (named == kNamedKeys.end()) {
        return std::nullopt;
    }
    return named->name;
}

} // namespace

std::optional<KeyChord> keyChordOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Refused as a whole, not merely stripped: Ctrl+Alt+A gives nothing, where dropping Alt would
    // make it Ctrl+A.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> key = keyName(event.key());
    if (!key) {
        return std::nullopt;
    }
    return KeyChord{.key = *key,
                    .shift = modifiers.testFlag(Qt::ShiftModifier),
                    .ctrl = modifiers.testFlag(Qt::ControlModifier)};
}

} // namespace nomogram
