#include "text/format_fixed.h"

#include "text/utf8_code_points.h"

#include <array>
#include <atomic>
#include <charconv>
#include <clocale>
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

Extended powerOfTen(int exponent) {
    Extended result = 1.0_ext;
    for (int i = 0; i < exponent; ++i) {
        result *= 10.0_ext;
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
    const Extended scaled = extendedFabs(v) * powerOfTen(places);
    Extended whole = extendedFloor(scaled);
    if (scaled - whole >= 0.5_ext - kHalfMargin) {
        whole += 1.0_ext;
    }
    std::string digits = integerDigits(whole);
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
