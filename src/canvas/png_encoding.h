#pragma once

#include "canvas/rgb_image.h"

#include <string>

namespace nomogram {

// The image as a PNG file; empty if it could not be encoded. A chart has few colours, so it is
// written with a palette at the smallest depth that holds them, which is both small and fast.
std::string encodePng(const RgbImage& image);

} // namespace nomogram
