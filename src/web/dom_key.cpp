/*
 * Turns a browser's key name into a KeyChord, trying a table of named keys first, then the letters
 * A to Z; a key in neither gives nothing.
 */
#include "web/dom_key.h"

#include "text/ascii_case.h"

#include <array>
#include <cstddef>
#include <utility>

namespace nomogram {

std::optional<KeyChord> chordOfDomKey(std::string_view key, bool shift, bool ctrl) {
    // Esc and Apps are older browser names for Escape and ContextMenu; either spelling gives the
    // same chord.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kNamed{{
        {"ArrowUp", "Up"},
        {"ArrowDown", "Down"},
        {"PageUp", "PageUp"},
        {"PageDown", "PageDown"},
        {"Escape", "Escape"},
        {"Esc", "Escape"},
        {"F1", "F1"},
        {"F10", "F10"},
        {"ContextMenu", "Menu"},
        {"Apps", "Menu"},
    }};
    for (const auto& [dom, name] : kNamed) {
        if (key == dom) {
            return KeyChord{name, shift, ctrl};
        }
    }
    // A letter, whatever the case Shift or Caps Lock gave it.
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t at = 0; at < kLetters.size(); ++at) {
        if (sameIgnoringCase(key, kLetters.substr(at, 1))) {
            // Taken from kLetters, not from `key`, so "a" and "A" both give "A".
            return KeyChord{kLetters.substr(at, 1), shift, ctrl};
        }
    }
    return std::nullopt;
}

} // namespace nomogram
