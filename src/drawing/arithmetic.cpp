#include "drawing/arithmetic.h"

#include "drawing/failure.h"

#include <cfloat>
#include <cmath>

namespace nomogram {
namespace {

std::int32_t fromBits(std::uint32_t bits) {
    return static_cast<std::int32_t>(bits);
}

std::uint32_t toBits(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

long double checkedResult(long double value) {
    if (std::isfinite(value)) {
        return value;
    }
    if (std::isnan(value)) {
        throw ChartFailure(kInvalidFloatingPointOperation);
    }
    if (std::isinf(value)) {
        throw ChartFailure(kFloatingPointOverflow);
    }
    return value;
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

float storeChecked(long double value) {
    checkedResult(value);
    throw ChartFailure(kFloatingPointOverflow);
}

long double divide(long double a, long double b) {
    if (b == 0.0L) {
        if (a == 0.0L || std::isnan(a)) {
            throw ChartFailure(kInvalidFloatingPointOperation);
        }
        throw ChartFailure(kDivisionByZero);
    }
    return checkedResult(a / b);
}

long double log10x(long double x) {
    if (x == 0.0L) {
        throw ChartFailure(kDivisionByZero);
    }
    if (x < 0.0L || std::isnan(x)) {
        throw ChartFailure(kInvalidFloatingPointOperation);
    }
    static const long double kLn10 = std::log(10.0L);
    return checkedResult(std::log(x) / kLn10);
}

long double squareRoot(long double x) {
    if (x < 0.0L || std::isnan(x)) {
        throw ChartFailure(kInvalidFloatingPointOperation);
    }
    return std::sqrt(x);
}

long double intPart(long double x) {
    return std::trunc(x);
}

long double fracPart(long double x) {
    return x - std::trunc(x);
}

} // namespace nomogram
