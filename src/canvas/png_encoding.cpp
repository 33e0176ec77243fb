#include "canvas/png_encoding.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace nomogram {
namespace {

// What the encoder is given: rows of `rowBytes` bytes each, ready to write.
struct PngLayout {
    int colorType = PNG_COLOR_TYPE_PALETTE;
    int bitDepth = 8;
    std::array<png_color, PNG_MAX_PALETTE_LENGTH> palette{};
    int paletteSize = 0;
    std::size_t rowBytes = 0;
    std::vector<unsigned char> rows;
};

// The colours of the image in their order of first appearance; fewer than all when there are
// more than a palette holds.
std::vector<std::uint32_t> paletteOf(const RgbImage& image) {
    std::vector<std::uint32_t> colours;
    std::uint32_t last = 0;
    bool any = false;
    for (const std::uint32_t pixel : image.pixels) {
        if (any && pixel == last) {
            continue;
        }
        any = true;
        last = pixel;
        bool known = false;
        for (const std::uint32_t colour : colours) {
            known = known || colour == pixel;
        }
        if (!known) {
            colours.push_back(pixel);
            if (colours.size() > PNG_MAX_PALETTE_LENGTH) {
                break;
            }
        }
    }
    return colours;
}

std::uint8_t channel(std::uint32_t rgb, unsigned shift) {
    return static_cast<std::uint8_t>((rgb >> shift) & 0xFFU);
}

PngLayout layOut(const RgbImage& image) {
    PngLayout layout;
    const auto width = static_cast<std::size_t>(image.width);
    const std::vector<std::uint32_t> colours = paletteOf(image);
    if (colours.size() > PNG_MAX_PALETTE_LENGTH) {
        layout.colorType = PNG_COLOR_TYPE_RGB;
        layout.rowBytes = 3 * width;
        layout.rows.reserve(layout.rowBytes * static_cast<std::size_t>(image.height));
        for (const std::uint32_t pixel : image.pixels) {
            layout.rows.insert(layout.rows.end(),
                               {channel(pixel, 16), channel(pixel, 8), channel(pixel, 0)});
        }
        return layout;
    }
    layout.paletteSize = static_cast<int>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        layout.palette[i] = {channel(colours[i], 16), channel(colours[i], 8),
                             channel(colours[i], 0)};
    }
    layout.bitDepth = colours.size() <= 2    ? 1
                      : colours.size() <= 4  ? 2
                      : colours.size() <= 16 ? 4
                                             : 8;
    const auto depth = static_cast<unsigned>(layout.bitDepth);
    const unsigned perByte = 8 / depth;
    layout.rowBytes = (width + perByte - 1) / perByte;
    layout.rows.assign(layout.rowBytes * static_cast<std::size_t>(image.height), 0);
    std::uint32_t lastColour = colours.front();
    unsigned lastIndex = 0;
    for (std::int32_t y = 0; y < image.height; ++y) {
        unsigned char* out = layout.rows.data() + static_cast<std::size_t>(y) * layout.rowBytes;
        const std::uint32_t* in = image.row(y);
        for (std::size_t x = 0; x < width; ++x) {
            if (in[x] != lastColour) {
                lastColour = in[x];
                lastIndex = 0;
                while (colours[lastIndex] != lastColour) {
                    ++lastIndex;
                }
            }
            // Pixels fill a byte from its high bits down.
            const unsigned shift = 8 - depth - static_cast<unsigned>(x % perByte) * depth;
            out[x / perByte] = static_cast<unsigned char>(out[x / perByte] | (lastIndex << shift));
        }
    }
    return layout;
}

// libpng reports errors by jumping back to the setjmp below, so that function holds nothing that
// needs destroying; the bytes grow in a std::string reached through the io pointer.
struct Output {
    std::string* bytes;
    bool failed;
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* output = static_cast<Output*>(png_get_io_ptr(png));
    try {
        output->bytes->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        output->failed = true;
    }
    if (output->failed) {
        png_error(png, "out of memory");
    }
}

void flushNothing(png_structp /*png*/) {}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

bool writePng(const RgbImage& image, const PngLayout& layout, Output& output,
              png_bytep* rowPointers) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignoreWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &output, appendBytes, flushNothing);
    // Measured on a chart: no filter and a fast level write it in a fraction of the time the
    // default takes, at about the same size, since the palette rows are short and mostly white.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), layout.bitDepth, layout.colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (layout.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, layout.palette.data(), layout.paletteSize);
    }
    png_set_rows(png, info, rowPointers);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::string encodePng(const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0) {
        return {};
    }
    PngLayout layout = layOut(image);
    std::vector<png_bytep> rowPointers(static_cast<std::size_t>(image.height));
    for (std::size_t y = 0; y < rowPointers.size(); ++y) {
        rowPointers[y] = layout.rows.data() + y * layout.rowBytes;
    }
    std::string bytes;
    bytes.reserve(16 * 1024);
    Output output{&bytes, false};
    if (!writePng(image, layout, output, rowPointers.data())) {
        return {};
    }
    return bytes;
}

} // namespace nomogram
