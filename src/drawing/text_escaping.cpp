#include "drawing/text_escaping.h"

#include "drawing/utf8.h"

#include <cstddef>
#include <cstdint>

namespace nomogram {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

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

bool xmlCanHold(std::int32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

std::string_view xmlEntity(std::int32_t c) {
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&apos;";
    case '\t':
        return "&#9;";
    case '\n':
        return "&#10;";
    case '\r':
        return "&#13;";
    default:
        return {};
    }
}

std::string forXml(std::string_view text, bool escapeMarkup) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = utf8CharacterAt(text, at);
        const std::string_view entity = escapeMarkup ? xmlEntity(c.codePoint) : std::string_view();
        if (!xmlCanHold(c.codePoint)) {
            out += kReplacement;
        } else if (!entity.empty()) {
            out += entity;
        } else {
            out += text.substr(at, c.length);
        }
        at += c.length;
    }
    return out;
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

std::string xmlEscaped(std::string_view text) {
    return forXml(text, true);
}

std::string xmlCharacters(std::string_view text) {
    return forXml(text, false);
}

} // namespace nomogram
