#include "window/key_chord.h"

#include <QKeyEvent>
#include <string_view>

namespace nomogram {
namespace {

std::optional<std::string_view> keyName(int key) {
    // Views into this literal outlive the chord, as the table's own names do.
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return kLetters.substr(static_cast<std::size_t>(key - Qt::Key_A), 1);
    }
    switch (key) {
    case Qt::Key_Up:
        return "Up";
    case Qt::Key_Down:
        return "Down";
    case Qt::Key_PageUp:
        return "PageUp";
    case Qt::Key_PageDown:
        return "PageDown";
    case Qt::Key_Escape:
        return "Escape";
    case Qt::Key_F1:
        return "F1";
    case Qt::Key_F10:
        return "F10";
    case Qt::Key_Menu:
        return "Menu";
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<KeyChord> keyChordOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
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
