#include "text/text_escaping.h"

#include "text/utf8_code_points.h"

namespace nomogram {
namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";

void appendHex(std::string& out, char32_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += kHex[(value >> static_cast<unsigned>(shift)) & 0xFU];
    }
}

// What else is escaped beside the characters shown as escapes.
enum class Escaping {
    ControlsOnly,
    Backslash,         // the backslash, which begins every escape
    BackslashAndQuote, // and the double quote, between quotes
};

// Each character as it is, but what is shown as an escape (shownAsEscape) written out: line feed
// as \n, carriage return as \r, the other C0 controls and DEL as \xNN, C1 controls and the
// bidirectional controls as \uNNNN, and a byte that is no UTF-8 as \xNN.
void appendEscaped(std::string& out, std::string_view text, Escaping escaping) {
    out.reserve(out.size() + text.size() + 1);
    forEachCodePointOrByte(
        text,
        [&out, escaping](char32_t code) {
            if ((code == U'\\' && escaping != Escaping::ControlsOnly) ||
                (code == U'"' && escaping == Escaping::BackslashAndQuote)) {
                out += '\\';
                out += static_cast<char>(code);
            } else if (code == U'\n') {
                out += "\\n";
            } else if (code == U'\r') {
                out += "\\r";
            } else if (!shownAsEscape(code)) {
                appendUtf8(out, code);
            } else if (code < 0x80) {
                out += "\\x";
                appendHex(out, code, 2);
            } else {
                out += "\\u";
                appendHex(out, code, 4);
            }
        },
        [&out](unsigned char byte) {
            out += "\\x";
            appendHex(out, byte, 2);
        });
}

bool xmlCanHold(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || code >= 0x10000;
}

} // namespace

bool shownAsEscape(char32_t code) {
    const bool control = (code < 0x20 && code != U'\t') || (code >= 0x7F && code <= 0x9F);
    const bool bidirectional = code == 0x061C || code == 0x200E || code == 0x200F ||
                               (code >= 0x202A && code <= 0x202E) ||
                               (code >= 0x2066 && code <= 0x2069);
    return control || bidirectional;
}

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
    appendEscaped(out, text, Escaping::Backslash);
    return out;
}

std::string quotedText(std::string_view text) {
    std::string out = "\"";
    appendEscaped(out, text, Escaping::BackslashAndQuote);
    out += '"';
    return out;
}

std::string withControlsShown(std::string_view message) {
    std::string out;
    appendEscaped(out, message, Escaping::ControlsOnly);
    return out;
}

} // namespace nomogram
