#include "text/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace nomogram {
namespace {

// The text printf writes for `value` in `format`, however long.
template <class... Values> std::string printed(const char* format, Values... values) {
    const int length = std::snprintf(nullptr, 0, format, values...);
    if (length <= 0) {
        return {};
    }
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), format, values...);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Adds one unit in the last digit of `digits` (which may hold a point, skipped): true when it
// carries out of the first digit, leaving zeros ("99.9" becomes "00.0").
bool carriesOut(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else if (digits[i] != '.') {
            ++digits[i];
            return false;
        }
    }
    return true;
}

// The significand's digits (no point) and the power of ten of the first.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// What printf's %e wrote.
Decimal decimalOf(const std::string& scientific) {
    Decimal decimal;
    const std::size_t e = scientific.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (isDigit(scientific[i])) {
            decimal.digits += scientific[i];
        }
    }
    decimal.exponent = std::atoi(scientific.c_str() + e + 1);
    return decimal;
}

std::string scientificOf(const Decimal& decimal) {
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) {
        text += '.' + decimal.digits.substr(1);
    }
    // Two exponent digits at least.
    const int exponent = decimal.exponent;
    return text + printed("e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
}

// In fixed notation, an integer (no decimals) is written with all its exact digits:
// 36028797018963968, not 36028797018963970, as long either way.
std::string fixedOf(const Decimal& decimal, double v) {
    const std::string& digits = decimal.digits;
    const int count = static_cast<int>(digits.size());
    const int exponent = decimal.exponent;
    if (exponent >= count - 1) {
        return printed("%.0f", v);
    }
    if (exponent >= 0) {
        return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + '.' +
               digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
}

// The fewest significant digits that read back as the positive finite `v`. printf gives the
// nearest text of each length; beside a power of two the next double above is twice as far as
// the one below, so a text one unit above the nearest may read back where the nearest does not.
Decimal shortestDecimal(double v) {
    for (int precision = 0; precision < 17; ++precision) {
        const std::string nearest = printed("%.*e", precision, v);
        const double read = std::strtod(nearest.c_str(), nullptr);
        Decimal decimal = decimalOf(nearest);
        if (read == v) {
            return decimal;
        }
        if (read < v) {
            if (carriesOut(decimal.digits)) {
                decimal.digits.insert(0, 1, '1');
                decimal.digits.pop_back();
                ++decimal.exponent;
            }
            if (std::strtod(scientificOf(decimal).c_str(), nullptr) == v) {
                return decimal;
            }
        }
    }
    return decimalOf(printed("%.16e", v));
}

} // namespace

#if defined(__cpp_lib_to_chars)

std::string shortestText(double v) {
    char text[32]; // the longest shortest text of a double, "-2.2250738585072014e-308", is 24
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

std::string shortestFixedText(long double v) {
    std::string text(5000, '\0'); // the largest long double has 4933 digits
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
    if (end.ec != std::errc()) {
        return printf_text::shortestFixedText(v);
    }
    text.resize(static_cast<std::size_t>(end.ptr - text.data()));
    return text;
}

std::string fixedText(double v, int decimals) {
    // The largest double has 309 digits.
    std::string text(static_cast<std::size_t>(decimals < 0 ? 0 : decimals) + 320, '\0');
    const auto end = std::to_chars(text.data(), text.data() + text.size(), v,
                                   std::chars_format::fixed, decimals);
    if (end.ec != std::errc()) {
        return printf_text::fixedText(v, decimals);
    }
    text.resize(static_cast<std::size_t>(end.ptr - text.data()));
    return text;
}

#else

std::string shortestText(double v) {
    return printf_text::shortestText(v);
}

std::string shortestFixedText(long double v) {
    return printf_text::shortestFixedText(v);
}

std::string fixedText(double v, int decimals) {
    return printf_text::fixedText(v, decimals);
}

#endif

namespace printf_text {

std::string shortestText(double v) {
    if (!std::isfinite(v)) {
        return printed("%g", v);
    }
    const std::string sign = std::signbit(v) ? "-" : "";
    if (v == 0) {
        return sign + "0";
    }
    Decimal decimal = shortestDecimal(std::fabs(v));
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    const std::string scientific = scientificOf(decimal);
    const std::string fixed = fixedOf(decimal, std::fabs(v));
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string shortestFixedText(long double v) {
    if (!std::isfinite(v)) {
        return printed("%Lf", v);
    }
    const std::string sign = std::signbit(v) ? "-" : "";
    const long double magnitude = std::fabs(v);
    std::string text;
    for (int precision = 0; precision <= 5000; ++precision) {
        text = printed("%.*Lf", precision, magnitude);
        const long double read = std::strtold(text.c_str(), nullptr);
        if (read == magnitude) {
            break;
        }
        // A text one unit above the nearest may read back, as in shortestDecimal.
        if (read < magnitude) {
            std::string up = text;
            if (carriesOut(up)) {
                up.insert(0, 1, '1');
            }
            if (std::strtold(up.c_str(), nullptr) == magnitude) {
                text = up;
                break;
            }
        }
    }
    return sign + text;
}

std::string fixedText(double v, int decimals) {
    return printed("%.*f", decimals, v);
}

} // namespace printf_text

} // namespace nomogram
