/*
 * Supplies wrapping integer arithmetic and checked extended-precision operations that throw a
 * ChartFailure instead of passing a bad result on. The integer sums go through unsigned values,
 * where overflow wraps by definition. The extended operations reject bad operands first; divide
 * and log10x then send their results through checkedResult to catch NaN and infinity.
 */
#include "drawing/arithmetic.h"

#include "numerics/failure.h"
#include "numerics/logarithm.h"

#include <cmath>

namespace nomogram {
namespace {

std::int32_t fromBits(std::uint32_t bits) {
    return static_cast<std::int32_t>(bits);
}

std::uint32_t toBits(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

// ln 10 as the x87 unit gives it, so that every machine divides by the same number.
const Extended kLn10{0x9.35d8dddaaa8ac17p-2L};

Extended checkedResult(const Extended& value) {
    if (extendedIsFinite(value)) {
        return value;
    }
    if (extendedIsNan(value)) {
        throw ChartFailure(kInvalidFloatingPointOperation);
    }
    throw ChartFailure(kFloatingPointOverflow);
}

} // namespace

std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return fromBits(toBits(a) + toBits(b));
}

std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    return fromBits(toBits(a) - toBits(b));
}

std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
    // The 64-bit product is exact, at most 2^62, so only the narrowing drops bits: 65536 × 65536
    // gives 0.
    const std::int64_t product = static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b);
    return fromBits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(product)));
}

std::int32_t intDiv(std::int32_t a, std::int32_t b) {
    if (b == 0) {
        throw ChartFailure(kDivisionByZero);
    }
    // The one quotient that does not fit wraps like every other 32-bit result.
    if (b == -1) {
        return wrapSub(0, a);
    }
    return a / b;
}

// Never returns: checkedResult throws for NaN and infinity, and a finite value falls through to
// the overflow below.
float storeChecked(const Extended& value) {
    checkedResult(value);
    throw ChartFailure(kFloatingPointOverflow);
}

Extended divide(const Extended& a, const Extended& b) {
    // Tested before dividing to tell the two failures apart: 0 / 0 is invalid, 5 / 0 a division by
    // zero.
    if (b == 0) {
        if (a == 0 || extendedIsNan(a)) {
            throw ChartFailure(kInvalidFloatingPointOperation);
        }
        throw ChartFailure(kDivisionByZero);
    }
    return checkedResult(a / b);
}

Extended log10x(const Extended& x) {
    if (x == 0) {
        throw ChartFailure(kDivisionByZero);
    }
    if (x < 0 || extendedIsNan(x)) {
        throw ChartFailure(kInvalidFloatingPointOperation);
    }
    return checkedResult(extendedLog(x) / kLn10);
}

Extended squareRoot(const Extended& x) {
    if (x < 0 || extendedIsNan(x)) {
        throw ChartFailure(kInvalidFloatingPointOperation);
    }
    return extendedSqrt(x);
}

Extended fracPart(const Extended& x) {
    return x - extendedTrunc(x);
}

} // namespace nomogram
