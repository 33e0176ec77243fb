#pragma once

#include "canvas/rgb_image.h"

#include <QImage>

namespace nomogram {

// The image's pixels as the graphics library's image, without copying them: valid while the
// image lives and keeps its size.
inline QImage imageView(const RgbImage& image) {
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                  static_cast<qsizetype>(image.width) * 4, QImage::Format_RGB32);
}

} // namespace nomogram
