#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace nomogram {

// A real with a 64-bit significand and the exponent range of the x87 extended format, built from
// integers alone: every +, −, ×, ÷ and square root is computed exactly and rounded once to nearest,
// ties to even, as the x87 unit rounds at its extended precision, gradual underflow and overflow
// to infinity included. So it gives the same bits as the x87 `long double` on any machine, where
// a wider `long double` (binary128 on WebAssembly) would round differently, and rounding a wider
// result to 64 bits afterwards would round twice.
class SoftExtended {
  public:
    constexpr SoftExtended() = default;
    // Exact: float, double and integers of up to 64 bits fit the significand.
    SoftExtended(float v) noexcept;
    SoftExtended(double v) noexcept;
    template <std::integral Integer> SoftExtended(Integer v) noexcept {
        if constexpr (std::signed_integral<Integer>) {
            *this = fromInteger(v < 0, magnitudeOf(static_cast<std::int64_t>(v)));
        } else {
            *this = fromInteger(false, static_cast<std::uint64_t>(v));
        }
    }
    // Rounded to nearest where the machine's long double is wider.
    explicit SoftExtended(long double v) noexcept;
    // The value of an IEEE binary128 number given by its high and low 64 bits, rounded to
    // nearest: WebAssembly's long double, read from its fields rather than computed.
    static SoftExtended fromBinary128(std::uint64_t high, std::uint64_t low) noexcept;

    // Rounded to nearest, ties to even, as a store of an extended value rounds.
    explicit operator float() const noexcept;
    explicit operator double() const noexcept;
    // Exact where the machine's long double has 64 significant bits or more.
    explicit operator long double() const noexcept;
    // Truncated toward zero; the value must fit.
    explicit operator std::int64_t() const noexcept;

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend SoftExtended operator-(const SoftExtended& a) noexcept;
    SoftExtended& operator+=(const SoftExtended& b) noexcept { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) noexcept { return *this = *this - b; }
    SoftExtended& operator*=(const SoftExtended& b) noexcept { return *this = *this * b; }
    SoftExtended& operator/=(const SoftExtended& b) noexcept { return *this = *this / b; }

    friend bool operator==(const SoftExtended& a, const SoftExtended& b) noexcept {
        return (a <=> b) == std::partial_ordering::equivalent;
    }
    friend std::partial_ordering operator<=>(const SoftExtended& a, const SoftExtended& b) noexcept;

    // The rounded sum (or product) and the exact error of that rounding in one step: the pair
    // twoSum and twoProduct make from several operations, to the same bits; the ordered sum
    // only where |a| >= |b|, as fastTwoSum. False, with nothing written, unless a and b are
    // finite, nonzero and far enough inside the exponent range that nothing overflows and the
    // error is a normal number.
    friend bool sumAndError(const SoftExtended& a, const SoftExtended& b, SoftExtended& sum,
                            SoftExtended& error) noexcept;
    friend bool orderedSumAndError(const SoftExtended& a, const SoftExtended& b, SoftExtended& sum,
                                   SoftExtended& error) noexcept;
    friend bool productAndError(const SoftExtended& a, const SoftExtended& b, SoftExtended& product,
                                SoftExtended& error) noexcept;

    friend SoftExtended sqrt(const SoftExtended& x) noexcept;
    friend SoftExtended fabs(const SoftExtended& x) noexcept;
    // Toward zero; down; to nearest with ties to even.
    friend SoftExtended trunc(const SoftExtended& x) noexcept;
    friend SoftExtended floor(const SoftExtended& x) noexcept;
    friend SoftExtended nearbyint(const SoftExtended& x) noexcept;
    friend bool isnan(const SoftExtended& x) noexcept { return x.kind_ == Kind::NaN; }
    friend bool isinf(const SoftExtended& x) noexcept { return x.kind_ == Kind::Infinite; }
    friend bool isfinite(const SoftExtended& x) noexcept {
        return x.kind_ == Kind::Zero || x.kind_ == Kind::Finite;
    }
    friend bool signbit(const SoftExtended& x) noexcept { return x.negative_; }

    // The fields of the x87 format: sign, unbiased exponent (of the significand's top bit) and
    // the 64-bit significand with its explicit integer bit; for comparing bits in tests.
    struct Bits {
        bool negative;
        std::int32_t exponent;
        std::uint64_t significand;
        friend bool operator==(const Bits&, const Bits&) = default;
    };
    Bits bits() const noexcept;

  private:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };

    static std::uint64_t magnitudeOf(std::int64_t v) noexcept {
        return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    }
    static SoftExtended fromInteger(bool negative, std::uint64_t magnitude) noexcept;
    static SoftExtended special(Kind kind, bool negative) noexcept;

    friend struct SoftExtendedArithmetic;

    Kind kind_ = Kind::Zero;
    bool negative_ = false;
    // value = significand × 2^(exponent − 63); below the least normal exponent the significand
    // is not normalised (a denormal).
    std::int32_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

} // namespace nomogram
