/*
 * Decodes one character by letting the lead byte choose the length, the first bits and the range
 * of the second byte, then adding six bits for each byte that follows.
 */
#include "drawing/utf8.h"

namespace nomogram {

Utf8Character utf8CharacterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    std::int32_t codePoint = 0;
    unsigned char low = 0x80; // the range of the second byte, narrower after some leads
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        // After F4, a second byte above 0x8F would lead past U+10FFFF, the last code point.
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {-1, 1};
    }
    // The length is tested first, so that byte(1) is not read past the end of the text.
    if (text.size() - at < length || byte(1) < low || byte(1) > high) {
        return {-1, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) {
            return {-1, 1};
        }
        // E2 82 AC starts as 0x2, becomes 0x82 and then 0x20AC.
        codePoint = static_cast<std::int32_t>((static_cast<std::uint32_t>(codePoint) << 6U) |
                                              (byte(i) & 0x3FU));
    }
    return {codePoint, length};
}

} // namespace nomogram
