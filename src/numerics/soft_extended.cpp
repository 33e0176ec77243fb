#include "numerics/soft_extended.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace nomogram {

__extension__ typedef unsigned __int128 Wide;

struct SoftExtendedArithmetic {
    using Kind = SoftExtended::Kind;

    static constexpr std::int64_t kMinExponent = -16382;
    static constexpr std::int64_t kMaxExponent = 16383;
    static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

    // A finite nonzero value with its significand normalised; the exponent may lie below the
    // format's range (a denormal's).
    struct Unpacked {
        bool negative;
        std::int64_t exponent;
        std::uint64_t significand;
    };

    static Unpacked unpack(const SoftExtended& x) noexcept {
        const int shift = std::countl_zero(x.significand_);
        return Unpacked{x.negative_, std::int64_t{x.exponent_} - shift, x.significand_ << shift};
    }

    static SoftExtended finite(bool negative, std::int64_t exponent,
                               std::uint64_t significand) noexcept {
        SoftExtended x;
        x.kind_ = Kind::Finite;
        x.negative_ = negative;
        x.exponent_ = static_cast<std::int32_t>(exponent);
        x.significand_ = significand;
        return x;
    }

    // The 128-bit product of two 64-bit integers from four 32-bit products: WebAssembly has no
    // wider multiply and would call a general 128 × 128-bit one.
    struct Words {
        std::uint64_t high;
        std::uint64_t low;
    };
    static Words productOf(std::uint64_t a, std::uint64_t b) noexcept {
        constexpr std::uint64_t kLowHalf = 0xFFFFFFFFU;
        const std::uint64_t lowLow = (a & kLowHalf) * (b & kLowHalf);
        const std::uint64_t lowHigh = (a & kLowHalf) * (b >> 32U);
        const std::uint64_t highLow = (a >> 32U) * (b & kLowHalf);
        const std::uint64_t highHigh = (a >> 32U) * (b >> 32U);
        const std::uint64_t middle = (lowLow >> 32U) + (lowHigh & kLowHalf) + (highLow & kLowHalf);
        return Words{highHigh + (lowHigh >> 32U) + (highLow >> 32U) + (middle >> 32U),
                     (middle << 32U) | (lowLow & kLowHalf)};
    }

    // floor(u × 2^64 / v) and its remainder, for u < v and v >= 2^63: long division in two 32-bit
    // digits, each estimated from the divisor's top digit and corrected at most twice, where a
    // 128-bit division would be a slow call under WebAssembly.
    static std::uint64_t quotientOf(std::uint64_t u, std::uint64_t v,
                                    std::uint64_t& remainder) noexcept {
        constexpr std::uint64_t kDigit = std::uint64_t{1} << 32U;
        const std::uint64_t vHigh = v >> 32U;
        const std::uint64_t vLow = v & (kDigit - 1);
        const auto digit = [&](std::uint64_t partial) {
            std::uint64_t q = partial / vHigh;
            std::uint64_t rest = partial - q * vHigh;
            while (q >= kDigit || q * vLow > (rest << 32U)) {
                --q;
                rest += vHigh;
                if (rest >= kDigit) {
                    break;
                }
            }
            return q;
        };
        const std::uint64_t high = digit(u);
        // Below v, so exact in 64 bits whatever wraps on the way.
        const std::uint64_t middle = (u << 32U) - high * v;
        const std::uint64_t low = digit(middle);
        remainder = (middle << 32U) - low * v;
        return (high << 32U) | low;
    }

    // The kept 64 bits one unit up where rounding says so, a carry out of them taken into the
    // exponent; infinity past the greatest exponent.
    static SoftExtended roundedUp(bool negative, std::int64_t exponent, std::uint64_t kept,
                                  bool up) noexcept {
        if (up) {
            ++kept;
            if (kept == 0) {
                kept = kTopBit;
                ++exponent;
            }
        }
        if (exponent > kMaxExponent) {
            return SoftExtended::special(Kind::Infinite, negative);
        }
        if (kept == 0) {
            return SoftExtended::special(Kind::Zero, negative);
        }
        return finite(negative, exponent, kept);
    }

    // Whether `kept` with `rest` the bits below it, whose top bit is one half of its last place,
    // rounds up: to nearest with ties to even.
    static bool roundsUp(std::uint64_t kept, std::uint64_t rest) noexcept {
        return rest > kTopBit || (rest == kTopBit && (kept & 1U) != 0);
    }

    // A normal result: `significand` (top bit set) with `rest` the bits below it.
    static SoftExtended roundedNormal(bool negative, std::int64_t exponent,
                                      std::uint64_t significand, std::uint64_t rest) noexcept {
        return roundedUp(negative, exponent, significand, roundsUp(significand, rest));
    }

    // m × 2^scale, exactly; +0 for m = 0, as the pair algorithms leave an exact result's error.
    static SoftExtended scaledInteger(bool negative, std::uint64_t m, std::int64_t scale) noexcept {
        if (m == 0) {
            return SoftExtended::special(Kind::Zero, false);
        }
        const int shift = std::countl_zero(m);
        return finite(negative, 63 - shift + scale, m << shift);
    }

    // The exact value (significand + rest / 2^64) × 2^(exponent − 63), normal, as its rounding
    // and the error of that rounding.
    static void splitRounded(bool negative, std::int64_t exponent, std::uint64_t significand,
                             std::uint64_t rest, SoftExtended& result,
                             SoftExtended& error) noexcept {
        const bool up = roundsUp(significand, rest);
        result = roundedUp(negative, exponent, significand, up);
        error = up ? scaledInteger(!negative, 0 - rest, exponent - 127)
                   : scaledInteger(negative, rest, exponent - 127);
    }

    // Finite, normal, and so far from both ends of the range that a sum or product of two such
    // values neither overflows nor leaves an error below the normal numbers.
    static bool farInsideRange(const SoftExtended& x) noexcept {
        constexpr std::int32_t kLimit = 8000;
        return x.kind_ == Kind::Finite && x.exponent_ >= -kLimit && x.exponent_ <= kLimit;
    }

    static int leadingZeros(Wide v) noexcept {
        const auto high = static_cast<std::uint64_t>(v >> 64);
        return high != 0 ? std::countl_zero(high)
                         : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
    }

    // v >> shift, with every bit shifted out or-ed into the lowest bit kept, so that what lies
    // below still counts as "more than nothing" when the result is rounded.
    static Wide shiftRightJamming(Wide v, std::int64_t shift) noexcept {
        if (shift <= 0) {
            return v;
        }
        if (shift >= 128) {
            return v != 0 ? 1 : 0;
        }
        const Wide lost = v & ((Wide{1} << shift) - 1);
        return (v >> shift) | (lost != 0 ? 1 : 0);
    }

    // The value (magnitude + a nonzero fraction of its last unit if sticky) × 2^(top − 127),
    // rounded once to 64 bits, nearest with ties to even.
    static SoftExtended rounded(bool negative, std::int64_t top, Wide magnitude,
                                bool sticky) noexcept {
        if (magnitude == 0) {
            return SoftExtended::special(Kind::Zero, negative);
        }
        const int shift = leadingZeros(magnitude);
        magnitude <<= shift;
        top -= shift;
        if (top < kMinExponent) {
            const Wide jammed = shiftRightJamming(magnitude, kMinExponent - top);
            sticky = sticky || (jammed & 1) != 0;
            magnitude = jammed & ~Wide{1};
            top = kMinExponent;
        }
        const auto kept = static_cast<std::uint64_t>(magnitude >> 64);
        const auto rest = static_cast<std::uint64_t>(magnitude);
        return roundedUp(negative, top, kept,
                         rest > kTopBit || (rest == kTopBit && (sticky || (kept & 1) != 0)));
    }

    // |a| >= |b|, both finite and nonzero.
    static SoftExtended addMagnitudes(const Unpacked& a, const Unpacked& b,
                                      bool subtract) noexcept {
        // Two bits of headroom above the sum; 62 below the significand, far below where it rounds.
        const Wide larger = Wide{a.significand} << 62;
        const Wide smaller = shiftRightJamming(Wide{b.significand} << 62, a.exponent - b.exponent);
        if (subtract && larger == smaller) {
            return SoftExtended::special(Kind::Zero, false); // x − x is +0 when rounding to nearest
        }
        return rounded(a.negative, a.exponent + 2, subtract ? larger - smaller : larger + smaller,
                       false);
    }

    static bool magnitudeBelow(const Unpacked& a, const Unpacked& b) noexcept {
        return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
    }

    static SoftExtended add(const SoftExtended& a, const SoftExtended& b) noexcept {
        if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) {
            return SoftExtended::special(Kind::NaN, false);
        }
        if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
            if (a.kind_ == Kind::Infinite && b.kind_ == Kind::Infinite &&
                a.negative_ != b.negative_) {
                return SoftExtended::special(Kind::NaN, false);
            }
            return a.kind_ == Kind::Infinite ? a : b;
        }
        if (a.kind_ == Kind::Zero) {
            // −0 + −0 is −0, any other sum of zeros +0.
            return b.kind_ == Kind::Zero
                       ? SoftExtended::special(Kind::Zero, a.negative_ && b.negative_)
                       : b;
        }
        if (b.kind_ == Kind::Zero) {
            return a;
        }
        const Unpacked ua = unpack(a);
        const Unpacked ub = unpack(b);
        const bool subtract = ua.negative != ub.negative;
        const bool swapped = magnitudeBelow(ua, ub);
        const Unpacked& larger = swapped ? ub : ua;
        const Unpacked& smaller = swapped ? ua : ub;
        if (larger.exponent < kMinExponent) {
            return addMagnitudes(larger, smaller, subtract);
        }
        const std::int64_t distance = larger.exponent - smaller.exponent;
        if (distance > 66) {
            // Below a quarter of the larger one's last place: it rounds back to the larger one.
            return swapped ? b : a;
        }
        // The smaller significand aligned under the larger one: its bits in the larger one's
        // word and in the word below, those shifted further only told by the lowest bit.
        std::uint64_t smallHigh = 0;
        std::uint64_t smallLow = 0;
        if (distance == 0) {
            smallHigh = smaller.significand;
        } else if (distance < 64) {
            smallHigh = smaller.significand >> distance;
            smallLow = smaller.significand << (64 - distance);
        } else if (distance == 64) {
            smallLow = smaller.significand;
        } else {
            const std::int64_t shift = distance - 64;
            const std::uint64_t lost = smaller.significand & ((std::uint64_t{1} << shift) - 1);
            smallLow = (smaller.significand >> shift) | (lost != 0 ? 1U : 0U);
        }
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::int64_t exponent = larger.exponent;
        if (!subtract) {
            high = larger.significand + smallHigh;
            low = smallLow;
            if (high < smallHigh) { // carried out of the top: one place to the right
                low = (low >> 1U) | (low & 1U) | (high << 63U);
                high = (high >> 1U) | kTopBit;
                ++exponent;
            }
        } else {
            low = 0 - smallLow;
            high = larger.significand - smallHigh - (smallLow != 0 ? 1U : 0U);
            if (high == 0 && low == 0) {
                return SoftExtended::special(Kind::Zero, false); // x − x is +0
            }
            // Cancellation leaves leading zeros only where nothing was shifted out.
            const int shift = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(low);
            if (shift >= 64) {
                high = low << (shift - 64);
                low = 0;
            } else if (shift > 0) {
                high = (high << shift) | (low >> (64 - shift));
                low <<= shift;
            }
            exponent -= shift;
            if (exponent < kMinExponent) {
                return addMagnitudes(larger, smaller, subtract);
            }
        }
        return roundedNormal(larger.negative, exponent, high, low);
    }

    static bool sumAndError(const SoftExtended& a, const SoftExtended& b, bool onlyLargerFirst,
                            SoftExtended& sum, SoftExtended& error) noexcept {
        if (!farInsideRange(a) || !farInsideRange(b)) {
            return false;
        }
        const Unpacked ua = unpack(a);
        const Unpacked ub = unpack(b);
        const bool swapped = magnitudeBelow(ua, ub);
        if (swapped && onlyLargerFirst) {
            return false;
        }
        const Unpacked& larger = swapped ? ub : ua;
        const Unpacked& smaller = swapped ? ua : ub;
        const std::int64_t distance = larger.exponent - smaller.exponent;
        if (distance > 66) {
            // Below a quarter of the larger one's last place: the sum is the larger one.
            sum = swapped ? b : a;
            error = swapped ? a : b;
            return true;
        }
        if (distance > 63) {
            // The sum lies within a unit of the larger one's last place, so the larger one minus
            // the sum is exact, and so is the smaller one plus that.
            sum = add(a, b);
            error = add(add(swapped ? b : a, -sum), swapped ? a : b);
            return true;
        }
        // Aligned in 128 bits with a bit of headroom above the larger one: the exact sum.
        const Wide large = Wide{larger.significand} << 63U;
        const Wide small = Wide{smaller.significand} << (63 - distance);
        Wide total = larger.negative == smaller.negative ? large + small : large - small;
        if (total == 0) {
            sum = error = SoftExtended::special(Kind::Zero, false); // x − x is +0
            return true;
        }
        const int shift = leadingZeros(total);
        total <<= shift;
        splitRounded(larger.negative, larger.exponent + 1 - shift,
                     static_cast<std::uint64_t>(total >> 64U), static_cast<std::uint64_t>(total),
                     sum, error);
        return true;
    }

    static bool productAndError(const SoftExtended& a, const SoftExtended& b, SoftExtended& product,
                                SoftExtended& error) noexcept {
        if (!farInsideRange(a) || !farInsideRange(b)) {
            return false;
        }
        const Unpacked ua = unpack(a);
        const Unpacked ub = unpack(b);
        const Words exact = productOf(ua.significand, ub.significand);
        const bool full = (exact.high & kTopBit) != 0;
        splitRounded(ua.negative != ub.negative, ua.exponent + ub.exponent + (full ? 1 : 0),
                     full ? exact.high : (exact.high << 1U) | (exact.low >> 63U),
                     full ? exact.low : exact.low << 1U, product, error);
        return true;
    }

    static SoftExtended multiply(const SoftExtended& a, const SoftExtended& b) noexcept {
        const bool negative = a.negative_ != b.negative_;
        if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) {
            return SoftExtended::special(Kind::NaN, false);
        }
        if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
            if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) {
                return SoftExtended::special(Kind::NaN, false);
            }
            return SoftExtended::special(Kind::Infinite, negative);
        }
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) {
            return SoftExtended::special(Kind::Zero, negative);
        }
        const Unpacked ua = unpack(a);
        const Unpacked ub = unpack(b);
        // Between 2^126 and 2^128.
        const Words product = productOf(ua.significand, ub.significand);
        const std::int64_t top = ua.exponent + ub.exponent + 1;
        const bool full = (product.high & kTopBit) != 0;
        const std::int64_t exponent = full ? top : top - 1;
        if (exponent < kMinExponent) {
            return rounded(negative, top, (Wide{product.high} << 64U) | product.low, false);
        }
        const std::uint64_t high =
            full ? product.high : (product.high << 1U) | (product.low >> 63U);
        const std::uint64_t low = full ? product.low : product.low << 1U;
        return roundedNormal(negative, exponent, high, low);
    }

    static SoftExtended divideValues(const SoftExtended& a, const SoftExtended& b) noexcept {
        const bool negative = a.negative_ != b.negative_;
        if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN ||
            (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero) ||
            (a.kind_ == Kind::Infinite && b.kind_ == Kind::Infinite)) {
            return SoftExtended::special(Kind::NaN, false);
        }
        if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Zero) {
            return SoftExtended::special(Kind::Infinite, negative);
        }
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Infinite) {
            return SoftExtended::special(Kind::Zero, negative);
        }
        const Unpacked ua = unpack(a);
        const Unpacked ub = unpack(b);
        const std::uint64_t x = ua.significand;
        const std::uint64_t y = ub.significand;
        std::uint64_t remainder = 0;
        std::uint64_t significand = 0;
        bool half = false;
        bool sticky = false;
        std::int64_t exponent = ua.exponent - ub.exponent;
        if (x >= y) {
            // 1 + (x − y) / y: 65 bits of quotient, the last one the half below the 64 kept.
            const std::uint64_t fraction = quotientOf(x - y, y, remainder);
            significand = kTopBit | (fraction >> 1U);
            half = (fraction & 1U) != 0;
            sticky = remainder != 0;
        } else {
            // 64 bits of quotient; the remainder tells the half and what lies below it.
            significand = quotientOf(x, y, remainder);
            half = remainder >= y - remainder;
            sticky = half ? remainder != y - remainder : remainder != 0;
            --exponent;
        }
        if (exponent >= kMinExponent) {
            return roundedNormal(negative, exponent, significand,
                                 (half ? kTopBit : 0) | (sticky ? 1U : 0U));
        }
        // Below the normal range: the same quotient, rounded where the least exponent puts the
        // last place.
        return rounded(negative, exponent, (Wide{significand} << 64U) | (half ? kTopBit : 0),
                       sticky);
    }

    // floor(sqrt(v)) and v minus its square, for v in [2^126, 2^128). The double square root,
    // correctly rounded on every machine, lies within some 2^12 of it; one Newton step by the
    // remainder brings it within a unit or two, and unit steps make it exact.
    static std::pair<std::uint64_t, Wide> integerRoot(Wide v) noexcept {
        const auto squareOf = [](std::uint64_t r) {
            const Words product = productOf(r, r);
            return (Wide{product.high} << 64U) | product.low;
        };
        const auto toDouble = [](Wide w) {
            return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(w >> 64U)), 64) +
                   static_cast<double>(static_cast<std::uint64_t>(w));
        };
        constexpr std::uint64_t kLargest = ~std::uint64_t{0};
        const double estimate = std::sqrt(toDouble(v));
        std::uint64_t root = estimate >= 0x1p64 ? kLargest : static_cast<std::uint64_t>(estimate);
        const Wide square = squareOf(root);
        const double twiceRoot = 2.0 * static_cast<double>(root);
        if (square > v) {
            root -= static_cast<std::uint64_t>(toDouble(square - v) / twiceRoot);
        } else {
            const double up = toDouble(v - square) / twiceRoot;
            root = up >= static_cast<double>(kLargest - root)
                       ? kLargest
                       : root + static_cast<std::uint64_t>(up);
        }
        while (squareOf(root) > v) {
            --root;
        }
        while (root != kLargest && squareOf(root + 1) <= v) {
            ++root;
        }
        return {root, v - squareOf(root)};
    }

    static SoftExtended squareRootOf(const SoftExtended& x) noexcept {
        if (x.kind_ == Kind::NaN || (x.negative_ && x.kind_ != Kind::Zero)) {
            return SoftExtended::special(Kind::NaN, false);
        }
        if (x.kind_ != Kind::Finite) {
            return x; // ±0, +infinity
        }
        const Unpacked u = unpack(x);
        // x = m × 2^(2k) with m an integer of 127 or 128 bits, so that its root has 64 bits.
        const int shift = (u.exponent & 1) != 0 ? 64 : 63;
        const Wide m = Wide{u.significand} << shift;
        const std::int64_t k = (u.exponent - 63 - shift) / 2;
        const auto [root, rest] = integerRoot(m);
        // The root's fraction is never exactly one half: above it when rest > root.
        const Wide fraction = rest == 0 ? 0 : (rest > root ? 3 : 1);
        return rounded(false, k + 125, (Wide{root} << 2U) | fraction, false);
    }

    // x rounded to an integer: toward zero, or to nearest with ties to even.
    static SoftExtended integral(const SoftExtended& x, bool nearest) noexcept {
        if (x.kind_ != Kind::Finite) {
            return x;
        }
        const Unpacked u = unpack(x);
        if (u.exponent >= 63) {
            return x;
        }
        const std::int64_t dropped = 63 - u.exponent;
        if (dropped > 64) {
            return SoftExtended::special(Kind::Zero, u.negative);
        }
        const Wide whole = Wide{u.significand};
        auto kept = static_cast<std::uint64_t>(whole >> dropped);
        if (nearest) {
            const Wide rest = whole & ((Wide{1} << dropped) - 1);
            const Wide half = Wide{1} << (dropped - 1);
            if (rest > half || (rest == half && (kept & 1) != 0)) {
                ++kept; // at most 2^63, as the significand is below 2^64
            }
        }
        SoftExtended result = SoftExtended::fromInteger(u.negative, kept);
        result.negative_ = u.negative; // −0.25 gives −0
        return result;
    }

    // x rounded to a binary format of `precision` bits whose least normal exponent is
    // `minExponent`, as the value v × 2^scale with v an integer below 2^precision + 1.
    struct Narrowed {
        std::uint64_t value;
        std::int64_t scale;
    };
    static Narrowed narrowed(const Unpacked& u, int precision, std::int64_t minExponent) noexcept {
        std::int64_t dropped = 64 - precision;
        if (u.exponent < minExponent) {
            dropped += minExponent - u.exponent;
        }
        const std::int64_t scale = u.exponent - 63 + dropped;
        if (dropped > 64) {
            return Narrowed{0, scale};
        }
        const Wide whole = Wide{u.significand};
        auto kept = static_cast<std::uint64_t>(whole >> dropped);
        const Wide rest = whole & ((Wide{1} << dropped) - 1);
        const Wide half = Wide{1} << (dropped - 1);
        if (rest > half || (rest == half && (kept & 1) != 0)) {
            ++kept;
        }
        return Narrowed{kept, scale};
    }

    template <typename Binary> static Binary toBinary(const SoftExtended& x) noexcept {
        using Limits = std::numeric_limits<Binary>;
        switch (x.kind_) {
        case Kind::NaN:
            return Limits::quiet_NaN();
        case Kind::Infinite:
            return x.negative_ ? -Limits::infinity() : Limits::infinity();
        case Kind::Zero:
            return x.negative_ ? -Binary{0} : Binary{0};
        case Kind::Finite:
            break;
        }
        const Narrowed n = narrowed(unpack(x), Limits::digits, Limits::min_exponent - 1);
        // Exact but where it overflows, and then infinite as rounding gives.
        const Binary magnitude =
            std::ldexp(static_cast<Binary>(n.value), static_cast<int>(n.scale));
        return x.negative_ ? -magnitude : magnitude;
    }
};

using Arithmetic = SoftExtendedArithmetic;

SoftExtended SoftExtended::special(Kind kind, bool negative) noexcept {
    SoftExtended x;
    x.kind_ = kind;
    x.negative_ = negative;
    return x;
}

SoftExtended SoftExtended::fromInteger(bool negative, std::uint64_t magnitude) noexcept {
    if (magnitude == 0) {
        return special(Kind::Zero, false);
    }
    const int shift = std::countl_zero(magnitude);
    return Arithmetic::finite(negative, 63 - shift, magnitude << shift);
}

SoftExtended::SoftExtended(float v) noexcept : SoftExtended(static_cast<double>(v)) {}

SoftExtended::SoftExtended(double v) noexcept {
    if (std::isnan(v)) {
        *this = special(Kind::NaN, false);
    } else if (std::isinf(v)) {
        *this = special(Kind::Infinite, std::signbit(v));
    } else if (v == 0) {
        *this = special(Kind::Zero, std::signbit(v));
    } else {
        int exponent = 0;
        const double fraction = std::frexp(std::fabs(v), &exponent); // in [0.5, 1)
        const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53)) << 11;
        *this = Arithmetic::finite(std::signbit(v), exponent - 1, significand);
    }
}

SoftExtended SoftExtended::fromBinary128(std::uint64_t high, std::uint64_t low) noexcept {
    constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 48U;
    const bool negative = (high >> 63U) != 0;
    const auto biased = static_cast<std::int64_t>((high >> 48U) & 0x7FFFU);
    const std::uint64_t fractionHigh = high & (kHiddenBit - 1);
    if (biased == 0x7FFF) {
        return (fractionHigh | low) != 0 ? special(Kind::NaN, false)
                                         : special(Kind::Infinite, negative);
    }
    if (biased == 0 && fractionHigh == 0 && low == 0) {
        return special(Kind::Zero, negative);
    }
    // 113 bits with the hidden one, a denormal's 112 without it; the top bit's exponent is the
    // binade's.
    const Wide whole = (Wide{biased != 0 ? fractionHigh | kHiddenBit : fractionHigh} << 64U) | low;
    return Arithmetic::rounded(negative, std::max<std::int64_t>(biased, 1) - 16383, whole << 15U,
                               false);
}

SoftExtended::SoftExtended(long double v) noexcept {
#if LDBL_MANT_DIG == 113
    static_assert(sizeof v == 2 * sizeof(std::uint64_t));
    std::array<std::uint64_t, 2> words{}; // little-endian: the low half first
    std::memcpy(words.data(), &v, sizeof v);
    *this = fromBinary128(words[1], words[0]);
#else
    if (std::isnan(v)) {
        *this = special(Kind::NaN, false);
    } else if (std::isinf(v)) {
        *this = special(Kind::Infinite, std::signbit(v));
    } else if (v == 0) {
        *this = special(Kind::Zero, std::signbit(v));
    } else {
        // Up to 113 significant bits, taken exactly as two integers, then rounded once.
        int exponent = 0;
        const long double fraction = std::frexp(std::fabs(v), &exponent);
        const long double high = std::trunc(std::ldexp(fraction, 49));
        const long double low = std::ldexp(fraction, 113) - std::ldexp(high, 64);
        const Wide whole =
            (Wide{static_cast<std::uint64_t>(high)} << 64) | Wide{static_cast<std::uint64_t>(low)};
        *this = Arithmetic::rounded(std::signbit(v), exponent - 1, whole << 15, false);
    }
#endif
}

SoftExtended::operator float() const noexcept {
    return Arithmetic::toBinary<float>(*this);
}

SoftExtended::operator double() const noexcept {
    return Arithmetic::toBinary<double>(*this);
}

SoftExtended::operator long double() const noexcept {
    switch (kind_) {
    case Kind::NaN:
        return std::numeric_limits<long double>::quiet_NaN();
    case Kind::Infinite:
        return negative_ ? -std::numeric_limits<long double>::infinity()
                         : std::numeric_limits<long double>::infinity();
    case Kind::Zero:
        return negative_ ? -0.0L : 0.0L;
    case Kind::Finite:
        break;
    }
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand_), exponent_ - 63);
    return negative_ ? -magnitude : magnitude;
}

SoftExtended::operator std::int64_t() const noexcept {
    const SoftExtended whole = trunc(*this);
    if (whole.kind_ != Kind::Finite) {
        return 0;
    }
    const Arithmetic::Unpacked u = Arithmetic::unpack(whole);
    if (u.exponent >= 63) {
        return u.negative ? std::numeric_limits<std::int64_t>::min()
                          : std::numeric_limits<std::int64_t>::max();
    }
    const std::uint64_t magnitude = u.significand >> (63 - u.exponent);
    return u.negative ? static_cast<std::int64_t>(0 - magnitude)
                      : static_cast<std::int64_t>(magnitude);
}

SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) noexcept {
    return Arithmetic::add(a, b);
}

SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) noexcept {
    return Arithmetic::add(a, -b);
}

SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) noexcept {
    return Arithmetic::multiply(a, b);
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) noexcept {
    return Arithmetic::divideValues(a, b);
}

SoftExtended operator-(const SoftExtended& a) noexcept {
    SoftExtended negated = a;
    negated.negative_ = !a.negative_;
    return negated;
}

std::partial_ordering operator<=>(const SoftExtended& a, const SoftExtended& b) noexcept {
    using Kind = SoftExtended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) {
        return std::partial_ordering::unordered;
    }
    // −a − b orders as a − b would, without rounding: compare signs, then magnitudes.
    const auto rank = [](const SoftExtended& x) { return x.kind_ == Kind::Zero ? 0 : 1; };
    if (rank(a) == 0 && rank(b) == 0) {
        return std::partial_ordering::equivalent;
    }
    const bool aNegative = a.kind_ != Kind::Zero && a.negative_;
    const bool bNegative = b.kind_ != Kind::Zero && b.negative_;
    if (aNegative != bNegative || a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) {
        const int signA = a.kind_ == Kind::Zero ? 0 : (aNegative ? -1 : 1);
        const int signB = b.kind_ == Kind::Zero ? 0 : (bNegative ? -1 : 1);
        return signA <=> signB;
    }
    std::partial_ordering magnitude = std::partial_ordering::equivalent;
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        magnitude = (a.kind_ == Kind::Infinite ? 1 : 0) <=> (b.kind_ == Kind::Infinite ? 1 : 0);
    } else {
        const Arithmetic::Unpacked ua = Arithmetic::unpack(a);
        const Arithmetic::Unpacked ub = Arithmetic::unpack(b);
        magnitude = ua.exponent != ub.exponent ? ua.exponent <=> ub.exponent
                                               : ua.significand <=> ub.significand;
    }
    return aNegative ? 0 <=> magnitude : magnitude;
}

bool sumAndError(const SoftExtended& a, const SoftExtended& b, SoftExtended& sum,
                 SoftExtended& error) noexcept {
    return Arithmetic::sumAndError(a, b, false, sum, error);
}

bool orderedSumAndError(const SoftExtended& a, const SoftExtended& b, SoftExtended& sum,
                        SoftExtended& error) noexcept {
    return Arithmetic::sumAndError(a, b, true, sum, error);
}

bool productAndError(const SoftExtended& a, const SoftExtended& b, SoftExtended& product,
                     SoftExtended& error) noexcept {
    return Arithmetic::productAndError(a, b, product, error);
}

SoftExtended sqrt(const SoftExtended& x) noexcept {
    return Arithmetic::squareRootOf(x);
}

SoftExtended fabs(const SoftExtended& x) noexcept {
    SoftExtended magnitude = x;
    magnitude.negative_ = false;
    return magnitude;
}

SoftExtended trunc(const SoftExtended& x) noexcept {
    return Arithmetic::integral(x, false);
}

SoftExtended floor(const SoftExtended& x) noexcept {
    const SoftExtended whole = trunc(x);
    return x < whole ? whole - SoftExtended(1) : whole;
}

SoftExtended nearbyint(const SoftExtended& x) noexcept {
    return Arithmetic::integral(x, true);
}

SoftExtended::Bits SoftExtended::bits() const noexcept {
    switch (kind_) {
    case Kind::Zero:
        return Bits{negative_, 0, 0};
    case Kind::Infinite:
        return Bits{negative_, 16384, Arithmetic::kTopBit};
    case Kind::NaN:
        return Bits{false, 16384, Arithmetic::kTopBit | 1};
    case Kind::Finite:
        break;
    }
    return Bits{negative_, exponent_, significand_};
}

} // namespace nomogram
