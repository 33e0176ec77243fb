#include "canvas/rgb_image.h"
#include "frontend/readout_place.h"

#include <gtest/gtest.h>

#include <optional>

namespace nomogram {
namespace {

// The readout's box: in the corner of the frame, or of its part in view, that hides the least.
TEST(ReadoutPlace, TakesTheEmptiestCornerOfThePartInView) {
    const RgbImage blank(680, 680, kOpaqueWhite);
    const PixelBox frame = readoutFrame();
    EXPECT_EQ(frame, (PixelBox{351, 19, 649, 649}));
    const std::optional<Line> none;
    // Nothing drawn: the corner farthest from the middle, top left.
    EXPECT_EQ(readoutPlace(100, 50, frame, blank, none), (PixelBox{351, 19, 100, 50}));
    // Ink there: the next farthest, top right.
    RgbImage inked = blank;
    inked.at(351 - 335, 19 - 3) = 0xFF000000U;
    EXPECT_EQ(readoutPlace(100, 50, frame, inked, none), (PixelBox{900, 19, 100, 50}));
    // Only the top left of the chart in view: the top right of that part.
    const PixelBox view = frame.intersected(PixelBox{0, 0, 700, 400});
    EXPECT_EQ(view, (PixelBox{351, 19, 349, 381}));
    EXPECT_EQ(readoutPlace(100, 50, view, inked, none), (PixelBox{600, 19, 100, 50}));
    // An edge through the top right: away from it, the bottom left corner.
    const Line edge{Point{900, 20}, Point{1000, 70}};
    EXPECT_EQ(readoutPlace(100, 50, frame, blank, edge), (PixelBox{351, 618, 100, 50}));
    // Larger than the view: whole, from its top left.
    EXPECT_EQ(readoutPlace(400, 50, PixelBox{351, 19, 300, 40}, blank, none),
              (PixelBox{351, 19, 400, 50}));
}

} // namespace
} // namespace nomogram
