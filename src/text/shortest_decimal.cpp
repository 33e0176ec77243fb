#include "text/shortest_decimal.h"

#include "text/decimal_reading.h"
#include "text/float_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>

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
#ifdef NOMOGRAM_EXTENDED_IS_SOFT
// "d.ddde±x" one unit up or down in its last digit. Nothing where that carries out of the first
// digit or leaves it 0: a number with fewer digits, which a shorter search has tried.
std::optional<std::string> steppedText(std::string text, int direction) {
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    for (std::size_t i = text.find('e'); i-- > first;) {
        char& c = text[i];
        if (c == '.') {
            continue;
        }
        if (c == (direction > 0 ? '9' : '0')) {
            c = direction > 0 ? '0' : '9';
            continue;
        }
        c = static_cast<char>(c + direction);
        if (text[first] == '0') {
            return std::nullopt;
        }
        return text;
    }
    return std::nullopt;
}

// Whether the fixed text of "d.ddde±x" reads back as v, read straight to Extended: through the
// wider long double it would round twice. The fixed text where it does.
std::optional<std::string> readingBack(std::string_view scientific, const Extended& v) {
    const std::string fixed = fixedOf(parseScientific(scientific));
    const std::string_view magnitude =
        std::string_view(fixed).substr(fixed.starts_with('-') ? 1 : 0);
    if (readFixed(magnitude) == extendedFabs(v)) {
        return fixed;
    }
    return std::nullopt;
}

// A whole number's text has as many characters whatever its last digits: the nearest is v's own.
std::string wholeText(const Extended& v) {
    std::array<char, 5000> text{}; // the largest Extended has 4933 digits
    const int written = std::snprintf(text.data(), text.size(), "%.0Lf", toLongDouble(v));
    return std::string(text.data(), written > 0 ? static_cast<std::size_t>(written) : 0);
}
#endif

} // namespace

// The shortest fixed text that reads back as v, and of those the nearest. Where long double is
// wider than Extended its own shortest text would tell v from its wider neighbours, so the digits
// are the fewest whose correctly rounded decimal, read back, rounds to v again; or, where v is a
// power of two and its neighbour below is nearer than the one above, the decimal a unit above.
std::optional<std::string> extendedShortestFixedText(const Extended& v) {
#ifdef NOMOGRAM_EXTENDED_IS_SOFT
    if (extendedIsFinite(v)) {
        // Elsewhere v lies mid-interval, and where the nearest decimal is out so is every other.
        int exponent = 0;
        const bool powerOfTwo = std::frexp(std::fabs(toLongDouble(v)), &exponent) == 0.5L;
        std::array<char, 64> text{};
        for (int digits = 1; digits <= 21; ++digits) {
            const int written =
                std::snprintf(text.data(), text.size(), "%.*Le", digits - 1, toLongDouble(v));
            if (written <= 0 || static_cast<std::size_t>(written) >= text.size()) {
                return std::nullopt;
            }
            const std::string rounded(text.data(), static_cast<std::size_t>(written));
            const std::optional<std::string> candidates[] = {
                rounded, powerOfTwo ? steppedText(rounded, 1) : std::nullopt,
                powerOfTwo ? steppedText(rounded, -1) : std::nullopt};
            for (const auto& candidate : candidates) {
                if (candidate) {
                    if (auto fixed = readingBack(*candidate, v)) {
                        return fixed->find('.') == std::string::npos ? wholeText(v) : fixed;
                    }
                }
            }
        }
        return std::nullopt;
    }
#endif
    return shortestFixedText(toLongDouble(v));
}

} // namespace nomogram
