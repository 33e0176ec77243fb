/*
 * Writes values as JSON tokens: text becomes a quoted, escaped string, and a number that is absent
 * or that roundTripText cannot write becomes null.
 */
#include "app/command/json_text.h"

#include "app/command/number_text.h"

#include <array>
#include <cstdio>

namespace nomogram {

std::string jsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            // The cast keeps bytes of 0x80 and up, negative where char is signed, out of this
            // branch, so UTF-8 passes through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 7> escape{};
                std::snprintf(escape.data(), escape.size(), "\\u%04X",
                              static_cast<unsigned>(static_cast<unsigned char>(c)));
                json += escape.data();
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

std::string jsonNumber(const std::optional<long double>& v) {
    return v ? roundTripText(*v).value_or("null") : "null";
}

} // namespace nomogram
