#include "reading/scale_function.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace nomogram {
namespace {

// F(from) and F(to), or nothing where F gives no usable difference between them and the value
// itself is interpolated instead.
struct Ends {
    long double from;
    long double to;
};

bool usable(const Ends& f) {
    return std::isfinite(f.from) && std::isfinite(f.to) && f.from != f.to;
}

long double linearFraction(long double from, long double to, long double v) {
    return from == to ? 0.0L : (v - from) / (to - from);
}

} // namespace

long double valueBetween(const ScaleFunction& f, long double from, long double to, double t) {
    if (t <= 0) {
        return from;
    }
    if (t >= 1) {
        return to;
    }
    const Ends ends{f(from), f(to)};
    if (!usable(ends)) {
        return from + (to - from) * t;
    }
    const long double target = ends.from + (ends.to - ends.from) * t;
    // F is monotonic between neighbouring graduations: halve the interval that holds the target
    // until long double can halve it no more.
    long double low = from;
    long double high = to;
    const bool lowBelow = ends.from < target;
    for (int i = 0; i < 256; ++i) {
        const long double mid = low + (high - low) / 2;
        if (mid == low || mid == high) {
            break;
        }
        const long double fMid = f(mid);
        if (!std::isfinite(fMid)) {
            return from + (to - from) * t;
        }
        if ((fMid < target) == lowBelow) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return low + (high - low) / 2;
}

bool runsStraightBetween(const ScaleFunction& f, long double from, long double to) {
    // F at the two ends and three points between them.
    std::array<long double, 5> samples{};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = f(from + (to - from) * static_cast<long double>(i) / 4);
    }
    if (!std::isfinite(samples.front()) || !std::isfinite(samples.back())) {
        return true;
    }
    // Infinite between two finite ends: a pole.
    if (!std::all_of(samples.begin(), samples.end(),
                     [](long double v) { return std::isfinite(v); })) {
        return false;
    }
    bool rising = true;
    bool falling = true;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        rising = rising && samples[i - 1] <= samples[i];
        falling = falling && samples[i - 1] >= samples[i];
    }
    return rising || falling;
}

long double fractionOf(const ScaleFunction& f, long double from, long double to, long double v) {
    const Ends ends{f(from), f(to)};
    const long double fv = f(v);
    if (!usable(ends) || !std::isfinite(fv)) {
        return linearFraction(from, to, v);
    }
    return (fv - ends.from) / (ends.to - ends.from);
}

} // namespace nomogram
