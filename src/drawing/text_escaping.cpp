/*
 * Turns raw text into forms fit for a message, a quoted string or XML. The first two share
 * appendEscaped, which works byte by byte and leaves bytes from 0x80 up alone, so UTF-8 passes
 * through unchanged. The XML path works on whole code points instead, because a character's place
 * in XML cannot be judged from single bytes.
 */
#include "drawing/text_escaping.h"

#include "drawing/utf8_code_points.h"

namespace nomogram {
namespace {

void appendControlEscape(std::string& out, unsigned char byte) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    if (byte == '\n') {
        out += "\\n";
    } else if (byte == '\r') {
        out += "\\r";
    } else {
        out += "\\x";
        // The high half of the byte comes first: 0x1B gives kHex[1] and kHex[11], so the text
        // gains \x1B.
        out += kHex[byte >> 4U];
        out += kHex[byte & 0xFU];
    }
}

// The text with its control bytes escaped, and with backslash and the double quote escaped too
// when it goes between double quotes.
void appendEscaped(std::string& out, std::string_view text, bool inQuotes) {
    out.reserve(out.size() + text.size() + 1);
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for <
        // 0x20, so that test needs the unsigned value.
        const auto byte = static_cast<unsigned char>(c);
        if (inQuotes && (c == '\\' || c == '"')) {
            out += '\\';
            out += c;
        } else if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
            appendControlEscape(out, byte);
        } else {
            out += c;
        }
    }
}

// The gap between 0xD7FF and 0xE000 is the surrogates, which are no characters of their own.
bool xmlCanHold(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || code >= 0x10000;
}

} // namespace

std::string xmlEscaped(std::string_view text) {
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

std::string escapedControls(std::string_view text) {
    std::string out;
    appendEscaped(out, text, false);
    return out;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    appendEscaped(out, text, true);
    out += '"';
    return out;
}

} // namespace nomogram
