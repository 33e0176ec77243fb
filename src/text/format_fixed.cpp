#include "text/format_fixed.h"

#include "text/utf8_code_points.h"

#include <array>
#include <atomic>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace nomogram {
namespace {

// The separator's bytes, at most four as it is one UTF-8 character, first byte lowest, the rest
// zero: read and set at once.
std::atomic<std::uint32_t> gSeparator{'.'};

const Extended kHalfMargin = 0xf.ffffffff8cb535ap-27_ext;
constexpr int kMaxDecimals = 18;

// Unsigned 128-bit integers, which GCC and Clang give on every target the program is built for.
__extension__ typedef unsigned __int128 Wide;

std::uint64_t powerOfTen(int exponent) {
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= 10;
    }
    return result;
}

// The exact decimal digits of a non-negative integer-valued real.
std::string integerDigits(Extended whole) {
    std::array<char, 5000> buffer; // the largest Extended has 4933 digits
    if (whole < 0x1p64) {
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       static_cast<std::uint64_t>(toLongDouble(whole)))
                             .ptr;
        return std::string(buffer.data(), end);
    }
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.0Lf", toLongDouble(whole));
    return std::string(buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0U);
}

// The decimal digits of an integer below 10^38.
std::string wideDigits(Wide value) {
    constexpr std::uint64_t kTenTo19 = 10000000000000000000U;
    const auto high = static_cast<std::uint64_t>(value / kTenTo19);
    const std::string low = std::to_string(static_cast<std::uint64_t>(value % kTenTo19));
    if (high == 0) {
        return low;
    }
    return std::to_string(high) + std::string(19 - low.size(), '0') + low;
}

// The digits of |v| × 10^places rounded to a whole number, halves away from zero. The product is
// taken exactly, not rounded to Extended, whose last place is a whole unit from 2^63 on and
// would lose the half: v's 64-bit significand times 10^places (at most 10^18) fits 128 bits.
std::string scaledDigits(const Extended& v, int places) {
    int exponent = 0;
    const long double significand = std::frexp(std::fabs(toLongDouble(v)), &exponent);
    const auto m = static_cast<std::uint64_t>(std::ldexp(significand, 64));
    const int shift = 64 - exponent; // |v| = m × 2^-shift
    if (shift <= 0) {
        return integerDigits(extendedFabs(v)) + std::string(static_cast<std::size_t>(places), '0');
    }
    const Wide product = Wide{m} * powerOfTen(places);
    Wide whole = shift < 128 ? product >> shift : 0;
    // Below 2^-2 the fraction cannot reach the half.
    if (shift < 126) {
        const Wide rest = product - (whole << shift);
        const Extended fraction =
            (Extended(static_cast<std::uint64_t>(rest >> 64)) * Extended(0x1p64L) +
             Extended(static_cast<std::uint64_t>(rest))) *
            Extended(std::ldexp(1.0L, -shift));
        if (fraction >= 0.5_ext - kHalfMargin) {
            ++whole;
        }
    }
    return wideDigits(whole);
}

} // namespace

std::string decimalSeparator() {
    std::string separator;
    for (std::uint32_t bytes = gSeparator.load(); bytes != 0; bytes >>= 8U) {
        separator += static_cast<char>(bytes & 0xFFU);
    }
    return separator;
}

void setDecimalSeparator(std::string_view separator) {
    const std::string first = separatorOfLocale(separator);
    std::uint32_t bytes = 0;
    for (std::size_t i = first.size(); i-- > 0;) {
        bytes = (bytes << 8U) | static_cast<unsigned char>(first[i]);
    }
    gSeparator.store(bytes);
}

std::string separatorOfLocale(std::string_view decimalPoint) {
    std::optional<char32_t> first;
    forEachCodePoint(decimalPoint, [&first](char32_t code) {
        if (!first) {
            first = code;
        }
    });
    if (!first || *first == 0 || *first == kReplacementCharacter) {
        return ".";
    }
    std::string separator;
    appendUtf8(separator, *first);
    return separator;
}

void readDecimalSeparatorFromLocale() {
    std::string separator = ".";
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* conventions = std::localeconv();
        if (conventions != nullptr && conventions->decimal_point != nullptr) {
            separator = separatorOfLocale(conventions->decimal_point);
        }
    }
    // Every other conversion in the program stays locale-independent.
    std::setlocale(LC_NUMERIC, "C");
    setDecimalSeparator(separator);
}

std::string formatFixed(Extended v, int decimals) {
    if (extendedIsNan(v)) {
        return "Nan";
    }
    if (extendedIsInf(v)) {
        return v > 0 ? "+Inf" : "-Inf";
    }
    const int places = decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);
    std::string digits = scaledDigits(v, places);
    if (digits.size() <= static_cast<std::size_t>(places)) {
        digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    }
    if (places > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(places), decimalSeparator());
    }
    if (v < 0) {
        digits.insert(0, 1, '-');
    }
    return digits;
}

} // namespace nomogram
