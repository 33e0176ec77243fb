#include "canvas/png_encoding.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace nomogram {
namespace {

struct Decoded {
    RgbImage image;
    int bitDepth;
    int colorType;
};

// Reads a PNG back with libpng: its pixels, and how it was stored.
std::optional<Decoded> decode(const std::string& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    // The header's depth and colour type, at their fixed places after the signature.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes.at(i)); };
    Decoded decoded{
        RgbImage(static_cast<std::int32_t>(png.width), static_cast<std::int32_t>(png.height), 0),
        at(24), at(25)};
    png.format = PNG_FORMAT_BGRA;
    if (png_image_finish_read(&png, nullptr, decoded.image.pixels.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    return decoded;
}

// An image whose pixels take `colours` different values, spread so that every row differs.
RgbImage withColours(int colours) {
    RgbImage image(37, 23, kOpaqueWhite);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const auto colour =
            static_cast<std::uint32_t>((i * 7919) % static_cast<std::size_t>(colours));
        // An odd factor keeps the colours apart within 24 bits.
        image.pixels[i] = 0xFF000000U | ((colour * 0x010305U) & 0xFFFFFFU);
    }
    return image;
}

// The palette is as small as the image's colours allow, and past 256 colours the pixels are
// written as they are; every way reads back to the same pixels.
TEST(PngEncoding, ReadsBackAtTheSmallestDepthThatHoldsTheColours) {
    const struct {
        int colours;
        int bitDepth;
        int colorType;
    } cases[] = {{1, 1, PNG_COLOR_TYPE_PALETTE},  {2, 1, PNG_COLOR_TYPE_PALETTE},
                 {3, 2, PNG_COLOR_TYPE_PALETTE},  {4, 2, PNG_COLOR_TYPE_PALETTE},
                 {5, 4, PNG_COLOR_TYPE_PALETTE},  {16, 4, PNG_COLOR_TYPE_PALETTE},
                 {17, 8, PNG_COLOR_TYPE_PALETTE}, {256, 8, PNG_COLOR_TYPE_PALETTE},
                 {257, 8, PNG_COLOR_TYPE_RGB},    {1000, 8, PNG_COLOR_TYPE_RGB}};
    for (const auto& c : cases) {
        const RgbImage image = withColours(c.colours);
        const std::optional<Decoded> decoded = decode(encodePng(image));
        ASSERT_TRUE(decoded) << c.colours;
        EXPECT_EQ(decoded->image, image) << c.colours;
        EXPECT_EQ(decoded->bitDepth, c.bitDepth) << c.colours;
        EXPECT_EQ(decoded->colorType, c.colorType) << c.colours;
    }
}

TEST(PngEncoding, AnEmptyImageIsNoFile) {
    EXPECT_EQ(encodePng(RgbImage(0, 10, kOpaqueWhite)), "");
    EXPECT_EQ(encodePng(RgbImage(10, 0, kOpaqueWhite)), "");
}

} // namespace
} // namespace nomogram
