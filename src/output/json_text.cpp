#include "output/json_text.h"

#include "output/number_text.h"
#include "text/text_escaping.h"
#include "text/utf8_code_points.h"

#include <array>
#include <cstdio>

namespace nomogram {

std::string jsonString(std::string_view text) {
    std::string json = "\"";
    forEachCodePoint(text, [&json](char32_t code) {
        switch (code) {
        case U'"':
            json += "\\\"";
            return;
        case U'\\':
            json += "\\\\";
            return;
        case U'\n':
            json += "\\n";
            return;
        case U'\r':
            json += "\\r";
            return;
        case U'\t':
            json += "\\t";
            return;
        default:
            // Control characters (DEL and C1 included) and bidirectional controls as escapes, so
            // that no terminal acts on them and the text reads as it was typed.
            if (shownAsEscape(code)) {
                std::array<char, 16> escape{};
                std::snprintf(escape.data(), escape.size(), "\\u%04X", static_cast<unsigned>(code));
                json += escape.data();
            } else {
                appendUtf8(json, code);
            }
        }
    });
    return json + "\"";
}

std::string jsonNumber(const std::optional<Extended>& v) {
    return v ? roundTripText(*v).value_or("null") : "null";
}

} // namespace nomogram
