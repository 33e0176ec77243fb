// Checks the integer parse, formatFixed and roundToPixel against their rules on arbitrary input.
#include "drawing/round_to_pixel.h"
#include "numerics/failure.h"
#include "text/format_fixed.h"
#include "text/integer_parse.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace nomogram;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A decimal text the parse accepted reads back as the same number, written plainly.
void checkParse(const std::string& text) {
    const std::optional<std::int32_t> value = tryParseInteger(text);
    if (!value) {
        return;
    }
    check(text.size() < 256);
    std::size_t pos = text.find_first_not_of(" \t");
    check(pos != std::string::npos);
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string digits = text.substr(pos);
    check(!digits.empty());
    if (std::isdigit(static_cast<unsigned char>(digits[0])) && !digits.starts_with("0x") &&
        !digits.starts_with("0X")) {
        const long long expected = std::stoll(digits) * (negative ? -1 : 1);
        check(expected == *value);
    }
}

// formatFixed writes an optional minus, digits, and exactly `decimals` decimals after the
// separator; roundToPixel agrees with the text read back by the parse.
void checkFormat(float v, int decimals) {
    const std::string text = formatFixed(v, decimals);
    if (text == "Nan" || text == "+Inf" || text == "-Inf") {
        check(!(v == v) || v - v != v - v);
    } else {
        std::size_t pos = text[0] == '-' ? 1 : 0;
        check((text[0] == '-') == (v < 0));
        const std::size_t separator = text.find('.');
        check((separator == std::string::npos) == (decimals == 0));
        if (separator != std::string::npos) {
            check(text.size() - separator - 1 == static_cast<std::size_t>(decimals));
        }
        for (; pos < text.size(); ++pos) {
            check(pos == separator || std::isdigit(static_cast<unsigned char>(text[pos])));
        }
    }
    std::optional<std::int32_t> rounded;
    try {
        rounded = roundToPixel(v);
    } catch (const ChartFailure&) {
    }
    check(rounded == tryParseInteger(formatFixed(v, 0)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkParse(text);
    if (size >= sizeof(float) + 1) {
        float v = 0.0F;
        std::memcpy(&v, data, sizeof v);
        checkFormat(v, data[sizeof v] % 8);
    }
    return 0;
}
