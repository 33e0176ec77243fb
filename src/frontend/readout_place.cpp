/*
 * Chooses which corner of a rectangle the readout box takes, by counting what it would hide there.
 * Each of four candidate boxes is scored by the chart's non-white pixels and the edge's samples
 * beneath it, and distance from the edge's middle settles equal scores. PixelBox bounds are
 * inclusive throughout, hence the recurring additions and subtractions of 1.
 */
#include "frontend/readout_place.h"

#include "drawing/prologue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nomogram {
namespace {

// How many of the chart's pixels inside the box are not white.
int drawnPixels(const RgbImage& area, const PixelBox& box) {
    // The box is moved from client-area to image coordinates and clipped, so at() is asked only
    // for pixels inside the image; a part outside counts as nothing.
    const PixelBox inside =
        PixelBox{box.left - kAreaLeft, box.top - kAreaTop, box.width, box.height}.intersected(
            PixelBox{0, 0, area.width, area.height});
    int count = 0;
    for (int y = inside.top; y <= inside.bottom(); ++y) {
        for (int x = inside.left; x <= inside.right(); ++x) {
            count += area.at(x, y) == kOpaqueWhite ? 0 : 1;
        }
    }
    return count;
}

// About how many pixels of the edge lie inside the box: its length there.
int edgePixels(const Line& edge, const PixelBox& box) {
    const double length = distance(edge.from, edge.to);
    // A length of 9.5 gives 10 steps and 11 samples, at most one pixel apart. An edge of no length
    // gives a single sample, and the test for 0 steps avoids dividing by zero.
    const int steps = static_cast<int>(std::ceil(length));
    int count = 0;
    for (int i = 0; i <= steps; ++i) {
        const Point p =
            between(edge.from, edge.to, steps == 0 ? 0.0 : static_cast<double>(i) / steps);
        count += box.contains(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)))
                     ? 1
                     : 0;
    }
    return count;
}

} // namespace

PixelBox PixelBox::intersected(const PixelBox& other) const {
    const int l = std::max(left, other.left);
    const int t = std::max(top, other.top);
    const int r = std::min(right(), other.right());
    const int b = std::min(bottom(), other.bottom());
    // Columns 0 to 9 and 5 to 14 share 5 to 9, so the width is 9 - 5 + 1 = 5. Boxes that don't
    // meet would give a negative size, which is raised to 0 and so reads as empty.
    return PixelBox{l, t, std::max(0, r - l + 1), std::max(0, b - t + 1)};
}

PixelBox readoutFrame() {
    // The frame's own lines are left out: edges at 10 and 20 give left 11 and width 9, ending at
    // 19.
    return PixelBox{kFrameLeft + 1, kFrameTop + 1, kFrameRight - kFrameLeft - 1,
                    kFrameBottom - kFrameTop - 1};
}

PixelBox readoutPlace(int width, int height, const PixelBox& within, const RgbImage& area,
                      const std::optional<Line>& edge) {
    // Too small a view keeps the box whole, from its top left.
    const int right = std::max(within.right() - width + 1, within.left);
    // In a view of rows 0 to 99, a box 30 high starts at 99 - 30 + 1 = 70; one 120 high would
    // start at -20 and is held at 0.
    const int bottom = std::max(within.bottom() - height + 1, within.top);
    // The order decides full ties, because min_element keeps the first of equals: top right, then
    // bottom right, bottom left and top left.
    const std::array corners{PixelBox{right, within.top, width, height},
                             PixelBox{right, bottom, width, height},
                             PixelBox{within.left, bottom, width, height},
                             PixelBox{within.left, within.top, width, height}};
    const PixelBox& frame = within;
    const double middleX =
        edge ? (edge->from.x + edge->to.x) / 2 : frame.left + (frame.width - 1) / 2;
    const double middleY =
        edge ? (edge->from.y + edge->to.y) / 2 : frame.top + (frame.height - 1) / 2;
    const auto covered = [&](const PixelBox& corner) {
        return drawnPixels(area, corner) + (edge ? edgePixels(*edge, corner) : 0);
    };
    const auto apart = [&](const PixelBox& corner) {
        // The centre as the rectangle's whole pixels give it.
        const double x = corner.left + (corner.width - 1) / 2 - middleX;
        const double y = corner.top + (corner.height - 1) / 2 - middleY;
        // The squared distance is enough, as it is only compared.
        return x * x + y * y;
    };
    return *std::min_element(
        corners.begin(), corners.end(), [&](const PixelBox& a, const PixelBox& b) {
            const int coveredA = covered(a);
            const int coveredB = covered(b);
            // The distance comparison is reversed so that the farther corner counts as the
            // smaller: with equal cover and squared distances of 100 and 400, the one at 400 wins.
            return coveredA != coveredB ? coveredA < coveredB : apart(a) > apart(b);
        });
}

} // namespace nomogram
