#include "text/decimal_reading.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nomogram {
namespace {

// A natural number in base 2^32, least significant word first, no zero words at the top.
using Natural = std::vector<std::uint32_t>;

void trim(Natural& n) {
    while (!n.empty() && n.back() == 0) {
        n.pop_back();
    }
}

// n × factor + addend.
void multiplyAdd(Natural& n, std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& word : n) {
        const std::uint64_t product = std::uint64_t{word} * factor + carry;
        word = static_cast<std::uint32_t>(product);
        carry = product >> 32U;
    }
    if (carry != 0) {
        n.push_back(static_cast<std::uint32_t>(carry));
    }
}

void multiplyByPowerOfFive(Natural& n, int exponent) {
    constexpr std::uint32_t kFiveToThe13 = 1'220'703'125;
    for (; exponent >= 13; exponent -= 13) {
        multiplyAdd(n, kFiveToThe13, 0);
    }
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) {
        rest *= 5;
    }
    multiplyAdd(n, rest, 0);
}

std::size_t bitLength(const Natural& n) {
    if (n.empty()) {
        return 0;
    }
    std::size_t top = 0;
    for (std::uint32_t word = n.back(); word != 0; word >>= 1U) {
        ++top;
    }
    return 32 * (n.size() - 1) + top;
}

bool bit(const Natural& n, std::size_t index) {
    const std::size_t word = index / 32;
    return word < n.size() && ((n[word] >> (index % 32)) & 1U) != 0;
}

Natural shiftedLeft(const Natural& n, std::size_t bits) {
    if (n.empty()) {
        return n;
    }
    Natural result(bits / 32, 0);
    const std::size_t within = bits % 32;
    std::uint32_t carry = 0;
    for (const std::uint32_t word : n) {
        result.push_back(within == 0 ? word : (word << within) | carry);
        carry = within == 0 ? 0 : word >> (32 - within);
    }
    result.push_back(carry);
    trim(result);
    return result;
}

int compare(const Natural& a, const Natural& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

// a − b, where a ≥ b.
void subtract(Natural& a, const Natural& b) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t taken = (i < b.size() ? b[i] : 0) + borrow;
        borrow = a[i] < taken ? 1 : 0;
        a[i] = static_cast<std::uint32_t>((std::uint64_t{a[i]} + (borrow << 32U)) - taken);
    }
    trim(a);
}

// The first 65 bits of a quotient or a product: 64 for the significand and one to round by, and
// whether anything is left below them.
struct TopBits {
    std::uint64_t significand; // with its top bit set
    bool half;
    bool sticky;
    int exponent; // the value is about significand × 2^exponent
};

// The leading bits of n itself, n not zero.
TopBits topBitsOf(const Natural& n) {
    const std::size_t length = bitLength(n);
    const std::size_t low = length > 64 ? length - 64 : 0;
    TopBits top{0, false, false, static_cast<int>(length) - 64};
    for (std::size_t index = length; index-- > low;) {
        top.significand = (top.significand << 1U) | (bit(n, index) ? 1U : 0U);
    }
    top.significand <<= 64 - (length - low);
    if (low > 0) {
        top.half = bit(n, low - 1);
        for (std::size_t index = 0; index + 1 < low && !top.sticky; ++index) {
            top.sticky = bit(n, index);
        }
    }
    return top;
}

// The leading bits of numerator / denominator, both not zero.
TopBits topBitsOfQuotient(const Natural& numerator, const Natural& denominator) {
    // Scaled so that the quotient has exactly 65 bits: 2^64 ≤ scaled / denominator < 2^65.
    const auto difference =
        static_cast<long>(bitLength(numerator)) - static_cast<long>(bitLength(denominator));
    long shift = 64 - difference;
    Natural scaled =
        shift > 0 ? shiftedLeft(numerator, static_cast<std::size_t>(shift)) : numerator;
    Natural divisor =
        shift < 0 ? shiftedLeft(denominator, static_cast<std::size_t>(-shift)) : denominator;
    if (compare(scaled, shiftedLeft(divisor, 64)) < 0) {
        scaled = shiftedLeft(scaled, 1);
        ++shift;
    }
    std::uint64_t quotient = 0;
    bool roundBit = false;
    for (int position = 64; position >= 0; --position) {
        const Natural part = shiftedLeft(divisor, static_cast<std::size_t>(position));
        const bool taken = compare(scaled, part) >= 0;
        if (taken) {
            subtract(scaled, part);
        }
        if (position == 0) {
            roundBit = taken;
        } else if (taken) {
            quotient |= std::uint64_t{1} << static_cast<unsigned>(position - 1);
        }
    }
    return TopBits{quotient, roundBit, !scaled.empty(), static_cast<int>(1 - shift)};
}

constexpr int kLeastNormalExponent = -16382;
constexpr int kGreatestExponent = 16383;
// Every midpoint between two normal Extended values has fewer significant digits than this, so
// digits past it only tell whether the rest is zero.
constexpr std::size_t kDigitsThatMatter = 11600;

} // namespace

std::optional<Extended> readFixed(std::string_view text) {
    bool point = false;
    bool anyDigit = false;
    std::string digits; // significant ones: no leading zeros
    long exponent = 0;  // the value is digits × 10^exponent
    bool droppedNonZero = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        anyDigit = true;
        if (point) {
            --exponent;
        }
        if (digits.empty() && c == '0') {
            continue;
        }
        if (digits.size() < kDigitsThatMatter) {
            digits += c;
        } else {
            droppedNonZero = droppedNonZero || c != '0';
            ++exponent;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    if (droppedNonZero) {
        // Below every digit that matters: it only says the value lies above the digits kept.
        digits += '1';
        --exponent;
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (digits.empty()) {
        return Extended(0);
    }
    // Far outside the range, before any arithmetic on numbers that large.
    const long magnitude = static_cast<long>(digits.size()) + exponent;
    if (magnitude > 4934 || magnitude < -4952) {
        return std::nullopt;
    }

    Natural significand;
    for (std::size_t i = 0; i < digits.size(); i += 9) {
        const std::size_t count = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t j = 0; j < count; ++j) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i + j] - '0');
            scale *= 10;
        }
        multiplyAdd(significand, scale, chunk);
    }
    TopBits top{};
    if (exponent >= 0) {
        multiplyByPowerOfFive(significand, static_cast<int>(exponent));
        top = topBitsOf(significand);
        top.exponent += static_cast<int>(exponent);
    } else {
        Natural fives{1};
        multiplyByPowerOfFive(fives, static_cast<int>(-exponent));
        top = topBitsOfQuotient(significand, fives);
        top.exponent += static_cast<int>(exponent);
    }
    // To nearest, ties to even.
    if (top.half && (top.sticky || (top.significand & 1U) != 0)) {
        ++top.significand;
        if (top.significand == 0) {
            top.significand = std::uint64_t{1} << 63U;
            ++top.exponent;
        }
    }
    const int leading = top.exponent + 63;
    if (leading > kGreatestExponent || leading < kLeastNormalExponent) {
        return std::nullopt;
    }
    // Both steps exact: 64 bits into a long double of 64 or more, then a power of two.
    return Extended(std::ldexp(static_cast<long double>(top.significand), top.exponent));
}

std::optional<Extended> parseDecimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const auto magnitude = readFixed(text);
    if (!magnitude) {
        return std::nullopt;
    }
    return negative ? -*magnitude : *magnitude;
}

} // namespace nomogram
