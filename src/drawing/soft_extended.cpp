/*
 * Carries out extended-precision arithmetic in integers: a value is a kind, a sign, an exponent
 * and a 64-bit significand. The operators and free functions mostly hand over to the static
 * functions of SoftExtendedArithmetic. These settle NaN, infinity and zero by kind first, because
 * unpack needs a nonzero significand, and then work on unpacked finite values in 128 bits. Sums,
 * products, quotients and roots end in rounded, which rounds once and deals with denormals and
 * overflow. Conversions to float and double round on their own, straight from the 64-bit
 * significand.
 */
#include "drawing/soft_extended.h"

#include <bit>
#include <cmath>
#include <limits>

namespace nomogram {

// Holds a full 64 × 64-bit product; __extension__ keeps pedantic builds from warning about the
// non-standard type.
__extension__ typedef unsigned __int128 Wide;

struct SoftExtendedArithmetic {
    using Kind = SoftExtended::Kind;

    // Exponents belong to bit 63 of the significand, so a value is significand × 2^(exponent −
    // 63): 1.0 has exponent 0 and significand 2^63.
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

    // Shifts out a denormal's leading zeros and lowers the exponent to match, so that callers can
    // rely on bit 63 being set: exponent −16382 with significand 2^60 becomes −16385 with 2^63.
    // Zero must not come here, as a shift by 64 is undefined.
    static Unpacked unpack(const SoftExtended& x) {
        const int shift = std::countl_zero(x.significand_);
        return Unpacked{x.negative_, std::int64_t{x.exponent_} - shift, x.significand_ << shift};
    }

    // Stores the parts unchecked: the caller must pass a nonzero significand and an exponent in
    // range, with bit 63 clear only for a denormal at kMinExponent.
    static SoftExtended finite(bool negative, std::int64_t exponent, std::uint64_t significand) {
        SoftExtended x;
        x.kind_ = Kind::Finite;
        x.negative_ = negative;
        x.exponent_ = static_cast<std::int32_t>(exponent);
        x.significand_ = significand;
        return x;
    }

    static int leadingZeros(Wide v) {
        const auto high = static_cast<std::uint64_t>(v >> 64);
        return high != 0 ? std::countl_zero(high)
                         : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
    }

    // v >> shift, with every bit shifted out or-ed into the lowest bit kept, so that what lies
    // below still counts as "more than nothing" when the result is rounded.
    static Wide shiftRightJamming(Wide v, std::int64_t shift) {
        if (shift <= 0) {
            return v;
        }
        // Shifting a 128-bit value by 128 or more is undefined, so the jammed bit is worked out
        // directly.
        if (shift >= 128) {
            return v != 0 ? 1 : 0;
        }
        // For example, 0b1001 shifted by 2 loses 0b01 and gives 0b10 | 1 = 0b11.
        const Wide lost = v & ((Wide{1} << shift) - 1);
        return (v >> shift) | (lost != 0 ? 1 : 0);
    }

    // The value (magnitude + a nonzero fraction of its last unit if sticky) × 2^(top − 127),
    // rounded once to 64 bits, nearest with ties to even.
    static SoftExtended rounded(bool negative, std::int64_t top, Wide magnitude, bool sticky) {
        // Zero has no leading bit to normalise, and a shift by its 128 leading zeros would be
        // undefined.
        if (magnitude == 0) {
            return SoftExtended::special(Kind::Zero, negative);
        }
        const int shift = leadingZeros(magnitude);
        // Brings the leading bit to bit 127, which makes top the exponent of the value itself.
        magnitude <<= shift;
        top -= shift;
        if (top < kMinExponent) {
            // Below the least normal exponent the significand gives up low bits instead. This
            // happens before the rounding, so a denormal is rounded only once too. The lowest bit,
            // which may stand for bits shifted out, moves into sticky.
            const Wide jammed = shiftRightJamming(magnitude, kMinExponent - top);
            sticky = sticky || (jammed & 1) != 0;
            magnitude = jammed & ~Wide{1};
            top = kMinExponent;
        }
        auto kept = static_cast<std::uint64_t>(magnitude >> 64);
        const auto rest = static_cast<std::uint64_t>(magnitude);
        // rest is compared with half a unit of kept. An exact half goes up if sticky says
        // something lies beyond it, or else only if kept is odd.
        const bool up = rest > kTopBit || (rest == kTopBit && (sticky || (kept & 1) != 0));
        if (up) {
            ++kept;
            // A significand of all ones has carried out to 2^64, written as 2^63 with the exponent
            // one higher. A denormal that carries into bit 63 needs no such step: it becomes the
            // least normal value at the same exponent.
            if (kept == 0) {
                kept = kTopBit;
                ++top;
            }
        }
        // Tested after the carry, which can itself raise the exponent from 16383 to 16384.
        if (top > kMaxExponent) {
            return SoftExtended::special(Kind::Infinite, negative);
        }
        // At most half the least denormal was there, and it rounds to a zero that keeps the sign.
        if (kept == 0) {
            return SoftExtended::special(Kind::Zero, negative);
        }
        return finite(negative, top, kept);
    }

    // |a| >= |b|, both finite and nonzero.
    static SoftExtended addMagnitudes(const Unpacked& a, const Unpacked& b, bool subtract) {
        // Two bits of headroom above the sum; 62 below the significand, far below where it rounds.
        const Wide larger = Wide{a.significand} << 62;
        // Bits are lost only when the exponents differ by more than 62. A difference then cancels
        // at most one leading bit, so the jammed bit stays well below the rounding position.
        const Wide smaller = shiftRightJamming(Wide{b.significand} << 62, a.exponent - b.exponent);
        if (subtract && larger == smaller) {
            return SoftExtended::special(Kind::Zero, false); // x − x is +0 when rounding to nearest
        }
        // The larger operand's leading bit sits at bit 125 while rounded counts from bit 127,
        // hence the 2 added to the exponent.
        return rounded(a.negative, a.exponent + 2, subtract ? larger - smaller : larger + smaller,
                       false);
    }

    static bool magnitudeBelow(const Unpacked& a, const Unpacked& b) {
        // Exponents can decide alone only because unpack has set bit 63 in both significands.
        return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
    }

    static SoftExtended add(const SoftExtended& a, const SoftExtended& b) {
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
        // Opposite signs make the sum a difference of magnitudes. Putting the larger first keeps
        // that difference from going negative and gives the result the right sign: 2 + (−5) is
        // worked out as −(5 − 2).
        const bool subtract = ua.negative != ub.negative;
        return magnitudeBelow(ua, ub) ? addMagnitudes(ub, ua, subtract)
                                      : addMagnitudes(ua, ub, subtract);
    }

    static SoftExtended multiply(const SoftExtended& a, const SoftExtended& b) {
        const bool negative = a.negative_ != b.negative_;
        if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) {
            return SoftExtended::special(Kind::NaN, false);
        }
        if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
            // Zero times infinity has to be caught before the plain infinite result below.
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
        // The 128-bit product is exact, so nothing is sticky. For 1 × 1 it is 2^126, one bit short
        // of the top; the 1 added here and the normalising shift in rounded cancel to exponent 0.
        return rounded(negative, ua.exponent + ub.exponent + 1,
                       Wide{ua.significand} * ub.significand, false);
    }

    static SoftExtended divideValues(const SoftExtended& a, const SoftExtended& b) {
        const bool negative = a.negative_ != b.negative_;
        // With 0 / 0 and infinity / infinity gone, each test below can look at one operand at a
        // time.
        if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN ||
            (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero) ||
            (a.kind_ == Kind::Infinite && b.kind_ == Kind::Infinite)) {
            return SoftExtended::special(Kind::NaN, false);
        }
        // The sign of a zero divisor counts: 1 / −0 gives −infinity.
        if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Zero) {
            return SoftExtended::special(Kind::Infinite, negative);
        }
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Infinite) {
            return SoftExtended::special(Kind::Zero, negative);
        }
        const Unpacked ua = unpack(a);
        const Unpacked ub = unpack(b);
        // Two steps of long division give 65 + 64 quotient bits, of which 127 are kept and the
        // rest, with the final remainder, only tell whether anything is left.
        const Wide numerator = Wide{ua.significand} << 64;
        // The significands' ratio lies between 1/2 and 2, so first has at most 65 bits. firstRest
        // is below the divisor, so it can move up 64 bits without overflow, and second fits in 64
        // bits.
        const Wide first = numerator / ub.significand;
        const Wide firstRest = numerator % ub.significand;
        const Wide second = (firstRest << 64) / ub.significand;
        const Wide secondRest = (firstRest << 64) % ub.significand;
        const bool sticky = (second & 3) != 0 || secondRest != 0;
        // The joined quotient is the significands' ratio times 2^126, which the 1 added to the
        // exponent makes up for. In 1 / 3 the exponents 0 and 1 give top 0, and normalising by two
        // bits brings it to −2, as 1/3 = 1.33 × 2^−2.
        return rounded(negative, ua.exponent - ub.exponent + 1, (first << 62) | (second >> 2),
                       sticky);
    }

    // floor(sqrt(v)) and v minus its square.
    static std::pair<Wide, Wide> integerRoot(Wide v) {
        Wide root = 0;
        Wide bit = Wide{1} << 126;
        while (bit > v) {
            bit >>= 2;
        }
        // Finds one binary digit of the root per round, with bit running down the powers of four
        // and v keeping the remainder. For v = 10, bit 4 leaves v = 6 and root = 4, then bit 1
        // leaves v = 1 and root = 3: 10 = 3² + 1.
        while (bit != 0) {
            if (v >= root + bit) {
                v -= root + bit;
                root = (root >> 1) + bit;
            } else {
                root >>= 1;
            }
            bit >>= 2;
        }
        return {root, v};
    }

    static SoftExtended squareRootOf(const SoftExtended& x) {
        // −0 is let through, as its root is −0; any other negative value, −infinity included,
        // gives NaN.
        if (x.kind_ == Kind::NaN || (x.negative_ && x.kind_ != Kind::Zero)) {
            return SoftExtended::special(Kind::NaN, false);
        }
        if (x.kind_ != Kind::Finite) {
            return x; // ±0, +infinity
        }
        const Unpacked u = unpack(x);
        // x = m × 2^(2k) with m an integer of 127 or 128 bits, so that its root has 64 bits.
        const int shift = (u.exponent & 1) != 0 ? 64 : 63;
        // The shift depends on the exponent's parity so that the power of two left over is even
        // and halves exactly. For 4 the exponent 2 takes shift 63, giving m = 2^126, k = −62 and
        // root 2^63, which is 2.
        const Wide m = Wide{u.significand} << shift;
        const std::int64_t k = (u.exponent - 63 - shift) / 2;
        const auto [root, rest] = integerRoot(m);
        // The root's fraction is never exactly one half: above it when rest > root.
        const Wide fraction = rest == 0 ? 0 : (rest > root ? 3 : 1);
        // The two bits appended hold the fraction in quarters, 1 for below a half and 3 for above,
        // which is all rounded needs. They also account for k + 125 in place of k + 127.
        return rounded(false, k + 125, (root << 2) | fraction, false);
    }

    // x rounded to an integer: toward zero, or to nearest with ties to even.
    static SoftExtended integral(const SoftExtended& x, bool nearest) {
        if (x.kind_ != Kind::Finite) {
            return x;
        }
        const Unpacked u = unpack(x);
        // From 2^63 on the lowest significand bit is worth at least 1, so there is no fraction to
        // remove.
        if (u.exponent >= 63) {
            return x;
        }
        const std::int64_t dropped = 63 - u.exponent;
        // Below one half both modes give zero. A drop of exactly 64 covers 0.5 up to 1 and goes
        // on, since 0.75 rounds to 1 in nearest mode.
        if (dropped > 64) {
            return SoftExtended::special(Kind::Zero, u.negative);
        }
        const Wide whole = Wide{u.significand};
        auto kept = static_cast<std::uint64_t>(whole >> dropped);
        if (nearest) {
            const Wide rest = whole & ((Wide{1} << dropped) - 1);
            const Wide half = Wide{1} << (dropped - 1);
            // For 2.5 kept is 2 and rest equals half, so the even 2 stays; 3.5 goes up to 4.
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
    static Narrowed narrowed(const Unpacked& u, int precision, std::int64_t minExponent) {
        // A double keeps 53 bits and so drops 11. Below its least normal exponent it drops one
        // more for each step down, which rounds to the denormal's shorter significand in one go.
        std::int64_t dropped = 64 - precision;
        if (u.exponent < minExponent) {
            dropped += minExponent - u.exponent;
        }
        const std::int64_t scale = u.exponent - 63 + dropped;
        // The value is under half the format's least denormal and rounds to zero; at exactly 64 it
        // can still round up to one unit.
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

    template <typename Binary> static Binary toBinary(const SoftExtended& x) {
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
        // min_exponent in numeric_limits counts for significands in [0.5, 1), one more than the
        // exponent used here: −1021 for double stands for −1022.
        const Narrowed n = narrowed(unpack(x), Limits::digits, Limits::min_exponent - 1);
        // Exact but where it overflows, and then infinite as rounding gives.
        const Binary magnitude =
            std::ldexp(static_cast<Binary>(n.value), static_cast<int>(n.scale));
        return x.negative_ ? -magnitude : magnitude;
    }
};

using Arithmetic = SoftExtendedArithmetic;

SoftExtended SoftExtended::special(Kind kind, bool negative) {
    SoftExtended x;
    x.kind_ = kind;
    x.negative_ = negative;
    return x;
}

// Exact for each 64-bit magnitude: 5 becomes exponent 2 with significand 5 × 2^61. Zero comes out
// as +0 whatever the sign asked for, so integral sets the sign again afterwards.
SoftExtended SoftExtended::fromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) {
        return special(Kind::Zero, false);
    }
    const int shift = std::countl_zero(magnitude);
    return Arithmetic::finite(negative, 63 - shift, magnitude << shift);
}

// Each float is exactly a double, so the detour does not round.
SoftExtended::SoftExtended(float v) : SoftExtended(static_cast<double>(v)) {}

SoftExtended::SoftExtended(double v) {
    if (std::isnan(v)) {
        *this = special(Kind::NaN, false);
    } else if (std::isinf(v)) {
        *this = special(Kind::Infinite, std::signbit(v));
    } else if (v == 0) {
        *this = special(Kind::Zero, std::signbit(v));
    } else {
        int exponent = 0;
        const double fraction = std::frexp(std::fabs(v), &exponent); // in [0.5, 1)
        // Scaling by 2^53 makes the fraction a whole number, and 11 more places bring its leading
        // bit to bit 63. For 1.0, frexp gives 0.5 and exponent 1, hence 2^63 and a stored exponent
        // of 0.
        const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53)) << 11;
        *this = Arithmetic::finite(std::signbit(v), exponent - 1, significand);
    }
}

SoftExtended::SoftExtended(long double v) {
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
        // high holds the top 49 of the 113 bits; taking it away leaves the low 64 bits exactly,
        // small enough for the integer cast.
        const long double low = std::ldexp(fraction, 113) - std::ldexp(high, 64);
        const Wide whole =
            (Wide{static_cast<std::uint64_t>(high)} << 64) | Wide{static_cast<std::uint64_t>(low)};
        *this = Arithmetic::rounded(std::signbit(v), exponent - 1, whole << 15, false);
    }
}

SoftExtended::operator float() const {
    return Arithmetic::toBinary<float>(*this);
}

SoftExtended::operator double() const {
    return Arithmetic::toBinary<double>(*this);
}

SoftExtended::operator long double() const {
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
    // Exact where long double has at least 64 significand bits; a denormal needs no unpacking, as
    // ldexp normalises it.
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand_), exponent_ - 63);
    return negative_ ? -magnitude : magnitude;
}

// Truncates toward zero. NaN and the infinities give 0, while finite values out of range give the
// nearest end of the range.
SoftExtended::operator std::int64_t() const {
    const SoftExtended whole = trunc(*this);
    if (whole.kind_ != Kind::Finite) {
        return 0;
    }
    const Arithmetic::Unpacked u = Arithmetic::unpack(whole);
    // The magnitude is at least 2^63, which fits only as −2^63, and that is the minimum returned
    // here.
    if (u.exponent >= 63) {
        return u.negative ? std::numeric_limits<std::int64_t>::min()
                          : std::numeric_limits<std::int64_t>::max();
    }
    const std::uint64_t magnitude = u.significand >> (63 - u.exponent);
    // Negating in unsigned arithmetic avoids signed overflow.
    return u.negative ? static_cast<std::int64_t>(0 - magnitude)
                      : static_cast<std::int64_t>(magnitude);
}

SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
    return Arithmetic::add(a, b);
}

SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) {
    return Arithmetic::add(a, -b);
}

SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
    return Arithmetic::multiply(a, b);
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    return Arithmetic::divideValues(a, b);
}

// Flips the sign of zeros and infinities too, which lets subtraction be an addition of −b.
SoftExtended operator-(const SoftExtended& a) {
    SoftExtended negated = a;
    negated.negative_ = !a.negative_;
    return negated;
}

std::partial_ordering operator<=>(const SoftExtended& a, const SoftExtended& b) {
    using Kind = SoftExtended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) {
        return std::partial_ordering::unordered;
    }
    // −a − b orders as a − b would, without rounding: compare signs, then magnitudes.
    const auto rank = [](const SoftExtended& x) { return x.kind_ == Kind::Zero ? 0 : 1; };
    if (rank(a) == 0 && rank(b) == 0) {
        return std::partial_ordering::equivalent;
    }
    // A zero's sign is ignored, so −0 and +0 compare equal.
    const bool aNegative = a.kind_ != Kind::Zero && a.negative_;
    const bool bNegative = b.kind_ != Kind::Zero && b.negative_;
    // Differing signs, or a zero on one side, settle the order without looking at magnitudes.
    if (aNegative != bNegative || a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) {
        const int signA = a.kind_ == Kind::Zero ? 0 : (aNegative ? -1 : 1);
        const int signB = b.kind_ == Kind::Zero ? 0 : (bNegative ? -1 : 1);
        return signA <=> signB;
    }
    std::partial_ordering magnitude = std::partial_ordering::equivalent;
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        // An infinity ranks above each finite magnitude and level with another infinity.
        magnitude = (a.kind_ == Kind::Infinite ? 1 : 0) <=> (b.kind_ == Kind::Infinite ? 1 : 0);
    } else {
        const Arithmetic::Unpacked ua = Arithmetic::unpack(a);
        const Arithmetic::Unpacked ub = Arithmetic::unpack(b);
        magnitude = ua.exponent != ub.exponent ? ua.exponent <=> ub.exponent
                                               : ua.significand <=> ub.significand;
    }
    // Comparing 0 with an ordering reverses it: −3 has the greater magnitude than −2 and so is the
    // lesser value.
    return aNegative ? 0 <=> magnitude : magnitude;
}

SoftExtended sqrt(const SoftExtended& x) {
    return Arithmetic::squareRootOf(x);
}

SoftExtended fabs(const SoftExtended& x) {
    SoftExtended magnitude = x;
    magnitude.negative_ = false;
    return magnitude;
}

SoftExtended trunc(const SoftExtended& x) {
    return Arithmetic::integral(x, false);
}

SoftExtended floor(const SoftExtended& x) {
    // Truncation moves negative fractions up, so they take one step down: −2.5 truncates to −2 and
    // gives −3. NaN fails the comparison and is returned as it is.
    const SoftExtended whole = trunc(x);
    return x < whole ? whole - SoftExtended(1) : whole;
}

SoftExtended nearbyint(const SoftExtended& x) {
    return Arithmetic::integral(x, true);
}

// Zero, infinity and NaN report fixed patterns, the last two with an exponent one above
// kMaxExponent. NaN always reports a clear sign, since negation may have flipped the stored one.
SoftExtended::Bits SoftExtended::bits() const {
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
