/*
 * Measures text in Helvetica without a font file: winAnsiText turns it into one byte per code
 * point, and helveticaWidth adds up widths over those same bytes, so a character replaced by "?"
 * is measured as "?".
 */
#include "dial/helvetica_widths.h"

#include "text/utf8_code_points.h"

#include <array>

namespace nomogram {
namespace {

// Helvetica's advance widths, in thousandths of an em, of the characters from the space to "~".
constexpr std::array<int, 95> kAsciiWidths{
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};

constexpr int kDegreeWidth = 400;
// Latin-1's letters are mostly as wide as the figures.
constexpr int kOtherWidth = 556;

int widthOf(unsigned char code) {
    if (code >= 0x20 && code <= 0x7E) {
        return kAsciiWidths[code - 0x20U];
    }
    return code == 0xB0 ? kDegreeWidth : kOtherWidth;
}

} // namespace

std::string winAnsiText(std::string_view text) {
    std::string bytes;
    forEachCodePoint(text, [&bytes](char32_t code) {
        // The gap from 0x7F to 0x9F is left out, so each byte kept equals its code point.
        const bool shown = (code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0xFF);
        bytes += shown ? static_cast<char>(code) : '?';
    });
    return bytes;
}

Extended helveticaWidth(std::string_view text) {
    int thousandths = 0;
    for (const char byte : winAnsiText(text)) {
        // Goes through unsigned char, as a signed char would make the degree sign's 0xB0 negative.
        // "40°" adds 556 + 556 + 400, which is 1.512 em.
        thousandths += widthOf(static_cast<unsigned char>(byte));
    }
    return Extended(thousandths) / 1000;
}

} // namespace nomogram
