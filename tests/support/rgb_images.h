#pragma once

#include "canvas/rgb_image.h"
#include "window/image_view.h"

#include <QImage>

namespace nomogram::testing {

// A copy of the image for comparing it with images the graphics library reads.
inline QImage qtImage(const RgbImage& image) {
    return imageView(image).copy();
}

} // namespace nomogram::testing
