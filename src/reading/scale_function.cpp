#include "reading/scale_function.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace nomogram {
namespace {

// F(from) and F(to), or nothing where F gives no usable difference between them and the value
// itself is interpolated instead.
struct Ends {
    Extended from;
    Extended to;
};

bool usable(const Ends& f) {
    return extendedIsFinite(f.from) && extendedIsFinite(f.to) && f.from != f.to;
}

Extended linearFraction(Extended from, Extended to, Extended v) {
    return from == to ? Extended(0) : (v - from) / (to - from);
}

} // namespace

Extended valueBetween(const ScaleFunction& f, Extended from, Extended to, double t) {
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
    const Extended target = ends.from + (ends.to - ends.from) * t;
    // F is monotonic between neighbouring graduations: halve the interval that holds the target
    // until Extended can halve it no more.
    Extended low = from;
    Extended high = to;
    const bool lowBelow = ends.from < target;
    for (int i = 0; i < 256; ++i) {
        const Extended mid = low + (high - low) / 2;
        if (mid == low || mid == high) {
            break;
        }
        const Extended fMid = f(mid);
        if (!extendedIsFinite(fMid)) {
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

bool runsStraightBetween(const ScaleFunction& f, Extended from, Extended to) {
    // F at the two ends and three points between them.
    std::array<Extended, 5> samples{};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = f(from + (to - from) * static_cast<Extended>(i) / 4);
    }
    if (!extendedIsFinite(samples.front()) || !extendedIsFinite(samples.back())) {
        return true;
    }
    // Infinite between two finite ends: a pole.
    if (!std::all_of(samples.begin(), samples.end(),
                     [](Extended v) { return extendedIsFinite(v); })) {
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

Extended fractionOf(const ScaleFunction& f, Extended from, Extended to, Extended v) {
    const Ends ends{f(from), f(to)};
    const Extended fv = f(v);
    if (!usable(ends) || !extendedIsFinite(fv)) {
        return linearFraction(from, to, v);
    }
    return (fv - ends.from) / (ends.to - ends.from);
}

} // namespace nomogram
