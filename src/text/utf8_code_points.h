#pragma once

#include <string>
#include <string_view>

namespace nomogram {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Calls `each` with every code point of a UTF-8 text in order, and `invalid` with each byte that
// does not begin a well-formed sequence (overlong, a surrogate, past U+10FFFF, cut short, a lead
// byte of five or more); decoding goes on at the byte after it.
template <typename Each, typename Invalid>
void forEachCodePointOrByte(std::string_view text, Each&& each, Invalid&& invalid) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80U) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0U) == 0xC0U) {
            length = 2;
            code = lead & 0x1FU;
            least = 0x80;
        } else if ((lead & 0xF0U) == 0xE0U) {
            length = 3;
            code = lead & 0x0FU;
            least = 0x800;
        } else if ((lead & 0xF8U) == 0xF0U) {
            length = 4;
            code = lead & 0x07U;
            least = 0x10000;
        }
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0U) == 0x80U;
            code = (code << 6U) | (next & 0x3FU);
        }
        valid = valid && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (valid) {
            each(code);
            i += static_cast<std::size_t>(length);
        } else {
            invalid(lead);
            ++i;
        }
    }
}

// Calls `each` with every code point of a UTF-8 text in order; a byte that does not begin a
// well-formed sequence gives one replacement character.
template <typename Each> void forEachCodePoint(std::string_view text, Each&& each) {
    forEachCodePointOrByte(text, each, [&each](unsigned char) { each(kReplacementCharacter); });
}

// Appends the UTF-8 bytes of a code point.
inline void appendUtf8(std::string& out, char32_t code) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (code < 0x80) {
        out += byte(code);
    } else if (code < 0x800) {
        out += byte(0xC0 | (code >> 6));
        out += byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += byte(0xE0 | (code >> 12));
        out += byte(0x80 | ((code >> 6) & 0x3F));
        out += byte(0x80 | (code & 0x3F));
    } else {
        out += byte(0xF0 | (code >> 18));
        out += byte(0x80 | ((code >> 12) & 0x3F));
        out += byte(0x80 | ((code >> 6) & 0x3F));
        out += byte(0x80 | (code & 0x3F));
    }
}

} // namespace nomogram
