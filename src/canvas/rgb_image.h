#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nomogram {

// An opaque picture held as one 32-bit 0xFFRRGGBB word per pixel, row after row: the layout the
// window blits directly.
struct RgbImage {
    RgbImage(std::int32_t imageWidth, std::int32_t imageHeight, std::uint32_t fill)
        : width(imageWidth), height(imageHeight),
          pixels(static_cast<std::size_t>(imageWidth) * static_cast<std::size_t>(imageHeight),
                 fill) {}

    std::uint32_t* row(std::int32_t y) { return pixels.data() + index(0, y); }
    const std::uint32_t* row(std::int32_t y) const { return pixels.data() + index(0, y); }
    std::uint32_t& at(std::int32_t x, std::int32_t y) { return pixels[index(x, y)]; }
    std::uint32_t at(std::int32_t x, std::int32_t y) const { return pixels[index(x, y)]; }
    bool contains(std::int64_t x, std::int64_t y) const {
        return x >= 0 && x < width && y >= 0 && y < height;
    }

    // The rectangle of `partWidth` × `partHeight` pixels from (left, top), which lies inside this
    // image.
    RgbImage part(std::int32_t left, std::int32_t top, std::int32_t partWidth,
                  std::int32_t partHeight) const;

    friend bool operator==(const RgbImage&, const RgbImage&) = default;

    std::int32_t width;
    std::int32_t height;
    std::vector<std::uint32_t> pixels;

  private:
    std::size_t index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

inline constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFU;

// 0x00BBGGRR to the image's 0xFFRRGGBB.
constexpr std::uint32_t rgbOf(std::uint32_t color) {
    return 0xFF000000U | ((color & 0xFFU) << 16U) | (color & 0xFF00U) | ((color >> 16U) & 0xFFU);
}

// How an image's words hold a pixel: 0xFFRRGGBB, or the bytes R, G, B, A in memory order on a
// little-endian machine (0xFFBBGGRR), which a web page's canvas takes as it is. Opaque white and
// black are the same word in both.
enum class PixelOrder : std::uint8_t { Argb, RgbaBytes };

// 0x00BBGGRR to a pixel's word in `order`.
constexpr std::uint32_t pixelWordOf(std::uint32_t color, PixelOrder order) {
    return order == PixelOrder::Argb ? rgbOf(color) : 0xFF000000U | (color & 0xFFFFFFU);
}

} // namespace nomogram
