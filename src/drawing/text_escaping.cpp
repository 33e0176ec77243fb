#include "drawing/text_escaping.h"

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
        out += kHex[byte >> 4U];
        out += kHex[byte & 0xFU];
    }
}

// The text with its control bytes escaped, and with backslash and the double quote escaped too
// when it goes between double quotes.
void appendEscaped(std::string& out, std::string_view text, bool inQuotes) {
    out.reserve(out.size() + text.size() + 1);
    for (const char c : text) {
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

} // namespace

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
