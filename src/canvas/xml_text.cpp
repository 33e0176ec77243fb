/*
 * Builds the escaped copy in one pass over the decoded code points, so an ampersand written as
 * part of an escape is never escaped again.
 */
#include "canvas/xml_text.h"

#include "drawing/utf8_code_points.h"

namespace nomogram {
namespace {

// The gaps between the ranges leave out the surrogates 0xD800 to 0xDFFF and the noncharacters
// 0xFFFE and 0xFFFF.
bool xmlCanHold(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || code >= 0x10000;
}

} // namespace

std::string xmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    forEachCodePoint(text, [&out](char32_t code) {
        switch (code) {
        case U'&':
            out += "&amp;";
            return;
        case U'<':
            out += "&lt;";
            return;
        case U'>':
            out += "&gt;";
            return;
        case U'"':
            out += "&quot;";
            return;
        case U'\'':
            out += "&apos;";
            return;
        // An XML parser turns a literal tab or line break in an attribute into a blank; a
        // character reference survives.
        case U'\t':
            out += "&#9;";
            return;
        case U'\n':
            out += "&#10;";
            return;
        case U'\r':
            out += "&#13;";
            return;
        default:
            appendUtf8(out, xmlCanHold(code) ? code : kReplacementCharacter);
        }
    });
    return out;
}

} // namespace nomogram
