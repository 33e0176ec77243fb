#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nomogram {

// One character of UTF-8 text: its code point and how many bytes it takes. A byte that starts no
// well-formed character (a stray continuation byte, an overlong form, a surrogate, a sequence cut
// short) is taken alone, with no code point.
struct Utf8Character {
    std::int32_t codePoint; // -1: not UTF-8
    std::size_t length;
};

// The character that starts at byte `at` (< text.size()).
Utf8Character utf8CharacterAt(std::string_view text, std::size_t at);

} // namespace nomogram
