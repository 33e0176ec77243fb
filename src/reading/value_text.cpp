#include "reading/value_text.h"

#include "drawing/float_text.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <optional>
#include <sstream>

namespace nomogram {
namespace {

#ifdef NOMOGRAM_EXTENDED_IS_SOFT
// The significant digits and the decimal exponent of "-d.ddde+x", as "-dddd" and x.
struct Scientific {
    std::string digits;
    int exponent;
};

Scientific parseScientific(std::string_view text) {
    const std::size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    const std::size_t last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos || digits[last] == '-' ? last + 2 : last + 1);
    return {digits, std::stoi(std::string(text.substr(e + 1)))};
}

// The digits placed about a decimal point, as a fixed text shows them.
std::string fixedOf(const Scientific& s) {
    const bool negative = s.digits.starts_with('-');
    const std::string digits = negative ? s.digits.substr(1) : s.digits;
    const auto count = static_cast<int>(digits.size());
    std::string text = negative ? "-" : "";
    if (s.exponent < 0) {
        return text + "0." + std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + digits;
    }
    if (s.exponent + 1 >= count) {
        return text + digits + std::string(static_cast<std::size_t>(s.exponent + 1 - count), '0');
    }
    const auto point = static_cast<std::size_t>(s.exponent + 1);
    return text + digits.substr(0, point) + "." + digits.substr(point);
}
#endif

// The shortest fixed text that reads back as v. Where long double is wider than Extended its own
// shortest text would tell v from its wider neighbours, so the digits are the fewest whose
// correctly rounded decimal, read back, rounds to v again.
std::optional<std::string> extendedShortestFixedText(const Extended& v) {
#ifdef NOMOGRAM_EXTENDED_IS_SOFT
    if (extendedIsFinite(v)) {
        std::array<char, 64> text{};
        for (int digits = 1; digits <= 21; ++digits) {
            const int written =
                std::snprintf(text.data(), text.size(), "%.*Le", digits - 1, toLongDouble(v));
            if (written <= 0 || static_cast<std::size_t>(written) >= text.size()) {
                return std::nullopt;
            }
            if (Extended(std::strtold(text.data(), nullptr)) == v) {
                return fixedOf(parseScientific(
                    std::string_view(text.data(), static_cast<std::size_t>(written))));
            }
        }
        return std::nullopt;
    }
#endif
    return shortestFixedText(toLongDouble(v));
}

} // namespace

std::string_view unitSuffix(Unit unit) {
    switch (unit) {
    case Unit::Degrees:
        return "°";
    case Unit::Hours:
        return " h";
    case Unit::Number:
        break;
    }
    return "";
}

std::string valueText(Extended v, Unit unit) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(6);
    // -0 reads as 0. Every long double holds an Extended exactly, and its six digits are
    // correctly rounded on every machine.
    text << (v == 0 ? 0.0L : toLongDouble(v)) << unitSuffix(unit);
    return text.str();
}

std::string exactValueText(Extended v, Unit unit) {
    // Beyond 64 characters (a value far from any scale's) the six digits say more.
    const std::optional<std::string> digits = extendedShortestFixedText(v == 0 ? Extended(0) : v);
    if (!digits || digits->size() > 64) {
        return valueText(v, unit);
    }
    return *digits + std::string(unitSuffix(unit));
}

std::string labelled(std::string_view caption, std::string_view text) {
    return std::string(caption) + (caption.ends_with(':') ? " " : ": ") + std::string(text);
}

std::string_view roleName(ScaleRole role) {
    switch (role) {
    case ScaleRole::Left:
        return "left";
    case ScaleRole::Right:
        return "right";
    case ScaleRole::Center:
        break;
    }
    return "center";
}

std::string pointText(Point p) {
    return "(" + valueText(p.x) + ", " + valueText(p.y) + ")";
}

} // namespace nomogram
