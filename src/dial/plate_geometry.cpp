/*
 * Gives the plates their shared geometry and the rules for their hour lines. Rays and lines are
 * handled as a start plus a heading times a parameter, so a heading need not be of unit length to
 * be clipped. Line times are minutes from noon, turned into clock times only for names and labels.
 */
#include "dial/plate_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace nomogram {
namespace {

std::string twoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}

constexpr int kHalfDay = 720;

} // namespace

Spot rayExit(Spot from, Heading heading, const Box& box) {
    // Negative until a side is met; the nearer of the two sides ahead wins. From (0, 0) toward (1,
    // 1) in a box reaching 100 right and 50 down, t is 100 and 50, so the ray leaves at (50, 50).
    Extended reach = -1;
    const auto limit = [&reach](Extended distance, Extended step) {
        if (step != 0) {
            const Extended t = distance / step;
            if (t >= 0 && (reach < 0 || t < reach)) {
                reach = t;
            }
        }
    };
    limit((heading.x > 0 ? box.right : box.left) - from.x, heading.x);
    limit((heading.y > 0 ? box.bottom : box.top) - from.y, heading.y);
    return {from.x + heading.x * reach, from.y + heading.y * reach};
}

std::optional<Segment> lineInBox(Spot through, Heading heading, const Box& box) {
    // Liang and Barsky: the line's parameter range inside each pair of the box's sides.
    std::optional<Extended> low;
    std::optional<Extended> high;
    const auto narrow = [&](Extended start, Extended step, Extended least, Extended most) {
        // Parallel to this pair of sides, the line is between them for its whole length or not at
        // all, so the range is left alone.
        if (step == 0) {
            return start >= least && start <= most;
        }
        Extended a = (least - start) / step;
        Extended b = (most - start) / step;
        if (a > b) {
            std::swap(a, b);
        }
        low = low ? std::max(*low, a) : a;
        high = high ? std::min(*high, b) : b;
        return true;
    };
    // The strict comparison also drops a line that only touches a corner.
    if (!narrow(through.x, heading.x, box.left, box.right) ||
        !narrow(through.y, heading.y, box.top, box.bottom) || !low || !(*low < *high)) {
        return std::nullopt;
    }
    return Segment{{through.x + heading.x * *low, through.y + heading.y * *low},
                   {through.x + heading.x * *high, through.y + heading.y * *high}};
}

Spot partWay(Spot a, Spot b, Extended t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The heading must not be zero, as its length divides.
Heading unit(Heading heading) {
    const Extended length = extendedSqrt(heading.x * heading.x + heading.y * heading.y);
    return {heading.x / length, heading.y / length};
}

Box grown(const Box& box, Extended by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

std::string hourName(int minutes) {
    // For -90 the clock is 630, hence "hour-10-30".
    const int clock = kHalfDay + minutes;
    return "hour-" + twoDigits(clock / 60) + "-" + twoDigits(clock % 60);
}

std::string hourLabel(int minutes) {
    return minutes % 60 == 0 ? std::to_string((kHalfDay + minutes) / 60) : std::string();
}

Extended shortening(int minutes) {
    if (minutes % 60 == 0) {
        return 0;
    }
    return minutes % 30 == 0 ? 0.4_ext : 0.6_ext;
}

std::vector<int> lineMinutes(int every) {
    std::vector<int> minutes;
    // Steps of 60 run from -660 to 660. Noon is among the lines only if the step divides 720.
    for (int m = -(kHalfDay - every); m < kHalfDay; m += every) {
        minutes.push_back(m);
    }
    return minutes;
}

Label labelBeyond(Spot end, Heading heading, Extended gap, std::string text) {
    const Heading along = unit(heading);
    // The baseline a third of the size below the point puts the figures' middle on it.
    return {{end.x + along.x * gap, end.y + along.y * gap + kLabelHeight / 3},
            kLabelHeight,
            Anchor::Middle,
            std::move(text)};
}

} // namespace nomogram
