#pragma once

#include "numerics/extended.h"

namespace nomogram {

// An unevaluated sum hi + lo with |lo| at most half a unit in the last place of hi: about 128
// significant bits from Extended's + − × ÷ alone, so the elementary functions can carry the
// rounding error of their argument reductions and round only once at the end. Every step is an
// operation rounded alike on every machine, so the pairs are too.
struct ExtendedPair {
    Extended hi;
    Extended lo;

    Extended rounded() const { return hi + lo; }
};

// The software type computes each pair below in one step, to the same bits, where its inputs
// allow; the operations that follow are the hardware's way, and the software type's elsewhere.

// a + b exactly, whatever their magnitudes.
inline ExtendedPair twoSum(const Extended& a, const Extended& b) {
#ifdef NOMOGRAM_EXTENDED_IS_SOFT
    if (ExtendedPair exact; sumAndError(a, b, exact.hi, exact.lo)) {
        return exact;
    }
#endif
    const Extended sum = a + b;
    const Extended bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// a + b exactly where |a| >= |b| (or a is zero).
inline ExtendedPair fastTwoSum(const Extended& a, const Extended& b) {
#ifdef NOMOGRAM_EXTENDED_IS_SOFT
    if (ExtendedPair exact; orderedSumAndError(a, b, exact.hi, exact.lo)) {
        return exact;
    }
#endif
    const Extended sum = a + b;
    return {sum, b - (sum - a)};
}

// a × b exactly (Veltkamp and Dekker), for |a|, |b| well inside the exponent range.
inline ExtendedPair twoProduct(const Extended& a, const Extended& b) {
#ifdef NOMOGRAM_EXTENDED_IS_SOFT
    if (ExtendedPair exact; productAndError(a, b, exact.hi, exact.lo)) {
        return exact;
    }
#endif
    const Extended splitter{4294967297.0L}; // 2^32 + 1 halves the 64-bit significand
    const auto halves = [&splitter](const Extended& v) {
        const Extended scaled = splitter * v;
        const Extended high = scaled - (scaled - v);
        return ExtendedPair{high, v - high};
    };
    const Extended product = a * b;
    const auto [aHigh, aLow] = halves(a);
    const auto [bHigh, bLow] = halves(b);
    return {product, (((aHigh * bHigh - product) + aHigh * bLow) + aLow * bHigh) + aLow * bLow};
}

inline ExtendedPair operator+(const ExtendedPair& a, const ExtendedPair& b) {
    const ExtendedPair sum = twoSum(a.hi, b.hi);
    return fastTwoSum(sum.hi, sum.lo + (a.lo + b.lo));
}

inline ExtendedPair operator-(const ExtendedPair& a) {
    return {-a.hi, -a.lo};
}

inline ExtendedPair operator-(const ExtendedPair& a, const ExtendedPair& b) {
    return a + -b;
}

inline ExtendedPair operator*(const ExtendedPair& a, const ExtendedPair& b) {
    const ExtendedPair product = twoProduct(a.hi, b.hi);
    return fastTwoSum(product.hi, product.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline ExtendedPair operator/(const ExtendedPair& a, const ExtendedPair& b) {
    const Extended quotient = a.hi / b.hi;
    const ExtendedPair back = twoProduct(quotient, b.hi);
    const Extended remainder = ((a.hi - back.hi) - back.lo) + a.lo - quotient * b.lo;
    return fastTwoSum(quotient, remainder / b.hi);
}

inline ExtendedPair pairSqrt(const ExtendedPair& a) {
    const Extended root = extendedSqrt(a.hi);
    if (a.hi == Extended(0)) {
        return {root, Extended(0)};
    }
    const ExtendedPair square = twoProduct(root, root);
    return fastTwoSum(root, (((a.hi - square.hi) - square.lo) + a.lo) / (2 * root));
}

} // namespace nomogram
