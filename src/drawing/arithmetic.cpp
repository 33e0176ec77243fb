#include "drawing/arithmetic.h"

#include "drawing/failure.h"
#include "drawing/logarithm.h"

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
constexpr long double kLn10 = 0x9.35d8dddaaa8ac17p-2L;

template <typename Real> Real checkedResult(const Real& value) {
    using std::isfinite;
    using std::isnan;
    if (isfinite(value)) {
        return value;
    }
    if (isnan(value)) {
        throw ChartFailure(kInvalidFloatingPointOperation);
    }
    throw ChartFailure(kFloatingPointOverflow);
}

template <typename Real> Real checkedDivide(const Real& a, const Real& b) {
    using std::isnan;
    if (b == Real(0)) {
        if (a == Real(0) || isnan(a)) {
            throw ChartFailure(kInvalidFloatingPointOperation);
        }
        throw ChartFailure(kDivisionByZero);
    }
    return checkedResult(Real(a / b));
}

template <typename Real> Real checkedLog10(const Real& x) {
    using std::isnan;
    if (x == Real(0)) {
        throw ChartFailure(kDivisionByZero);
    }
    if (x < Real(0) || isnan(x)) {
        throw ChartFailure(kInvalidFloatingPointOperation);
    }
    const Real natural = Real(extendedLog(Extended(x)));
    return checkedResult(Real(natural / Real(kLn10)));
}

template <typename Real> Real checkedSquareRoot(const Real& x) {
    using std::isnan;
    using std::sqrt;
    if (x < Real(0) || isnan(x)) {
        throw ChartFailure(kInvalidFloatingPointOperation);
    }
    return sqrt(x);
}

template <typename Real> float checkedStore(const Real& value) {
    checkedResult(value);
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

float storeChecked(const Extended& value) {
    return checkedStore(value);
}

Extended divide(const Extended& a, const Extended& b) {
    return checkedDivide(a, b);
}

Extended log10x(const Extended& x) {
    return checkedLog10(x);
}

Extended squareRoot(const Extended& x) {
    return checkedSquareRoot(x);
}

Extended fracPart(const Extended& x) {
    return x - extendedTrunc(x);
}

#ifdef NOMOGRAM_EXTENDED_IS_SOFT
long double divide(long double a, long double b) {
    return checkedDivide(a, b);
}

long double log10x(long double x) {
    return checkedLog10(x);
}

long double squareRoot(long double x) {
    return checkedSquareRoot(x);
}

long double fracPart(long double x) {
    return x - std::trunc(x);
}

float store(long double value) {
    if (value < 0x1.ffffffp127L && value > -0x1.ffffffp127L) {
        return static_cast<float>(value);
    }
    return checkedStore(value);
}
#endif

} // namespace nomogram
