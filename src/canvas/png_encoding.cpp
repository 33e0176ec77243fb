/*
 * Turns an RgbImage into the bytes of a PNG file. encodePng first lays the pixels out, as packed
 * palette indices where 256 colours suffice and as RGB triples otherwise, then hands the finished
 * rows to libpng, whose output reaches a std::string through appendBytes. The buffers belong to
 * encodePng and outlive the libpng calls, because a libpng error leaves writePng by a jump that
 * runs no destructors. An empty image or a libpng failure yields an empty string.
 */
#include "canvas/png_encoding.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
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

// Cuts one byte out of a 0xFFRRGGBB word: a shift of 16 gives red, 8 green and 0 blue.
std::uint8_t channel(std::uint32_t rgb, unsigned shift) {
    return static_cast<std::uint8_t>((rgb >> shift) & 0xFFU);
}

// Each pixel as the index of its colour, the colours in their order of first appearance; nothing
// when there are more than a palette holds.
struct Indexed {
    std::vector<std::uint8_t> indices;
    std::vector<std::uint32_t> colours;
};

std::optional<Indexed> indexed(const RgbImage& image) {
    Indexed result;
    result.indices.resize(image.pixels.size());
    const std::uint32_t* in = image.pixels.data();
    const std::uint32_t* const end = in + image.pixels.size();
    std::uint8_t* out = result.indices.data();
    // Reads the first pixel unconditionally, so the image must not be empty; encodePng turns such
    // images away beforehand.
    std::uint32_t last = *in;
    std::uint8_t lastIndex = 0;
    result.colours.push_back(last);
    for (; in != end; ++in, ++out) {
        // The linear search runs only where the colour changes; within a run lastIndex is reused.
        if (*in != last) {
            last = *in;
            auto found = std::find(result.colours.begin(), result.colours.end(), last);
            if (found == result.colours.end()) {
                // The 257th colour ends the attempt, so an index is at most 255 and fits the byte
                // it is cast to.
                if (result.colours.size() == PNG_MAX_PALETTE_LENGTH) {
                    return std::nullopt;
                }
                // found is the end here, so this appends. Growth can move the vector, so the
                // subtraction below needs the iterator that insert returns.
                found = result.colours.insert(found, last);
            }
            lastIndex = static_cast<std::uint8_t>(found - result.colours.begin());
        }
        *out = lastIndex;
    }
    return result;
}

// Rows of `Depth`-bit indices, each byte filled from its high bits down.
template <unsigned Depth>
void pack(const Indexed& image, std::size_t width, std::size_t rowBytes,
          std::vector<unsigned char>& rows) {
    constexpr std::size_t kPerByte = 8 / Depth;
    rows.resize(rowBytes * (image.indices.size() / width));
    const std::uint8_t* in = image.indices.data();
    for (unsigned char* out = rows.data(); out != rows.data() + rows.size(); out += rowBytes) {
        std::size_t left = width;
        for (std::size_t byte = 0; byte < rowBytes; ++byte) {
            unsigned bits = 0;
            for (std::size_t k = 0; k < kPerByte; ++k) {
                // Past the row's last pixel zeros are shifted in, which keeps the real indices at
                // the top: at depth 2 a row of 5 pixels takes two bytes, the second holding the
                // fifth index in its high two bits.
                bits = (bits << Depth) | (k < left ? in[k] : 0U);
            }
            out[byte] = static_cast<unsigned char>(bits);
            // Advancing by what the row really held leaves `in` at the first index of the next
            // row.
            const std::size_t taken = std::min(left, kPerByte);
            in += taken;
            left -= taken;
        }
    }
}

PngLayout layOut(const RgbImage& image) {
    PngLayout layout;
    const auto width = static_cast<std::size_t>(image.width);
    const std::optional<Indexed> palette = indexed(image);
    if (!palette) {
        layout.colorType = PNG_COLOR_TYPE_RGB;
        layout.rowBytes = 3 * width;
        layout.rows.reserve(layout.rowBytes * static_cast<std::size_t>(image.height));
        for (const std::uint32_t pixel : image.pixels) {
            layout.rows.insert(layout.rows.end(),
                               {channel(pixel, 16), channel(pixel, 8), channel(pixel, 0)});
        }
        return layout;
    }
    const std::vector<std::uint32_t>& colours = palette->colours;
    layout.paletteSize = static_cast<int>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        layout.palette[i] = {channel(colours[i], 16), channel(colours[i], 8),
                             channel(colours[i], 0)};
    }
    // The highest index decides the depth: 5 colours need index 4, which does not fit 2 bits, so
    // they take 4.
    layout.bitDepth = colours.size() <= 2    ? 1
                      : colours.size() <= 4  ? 2
                      : colours.size() <= 16 ? 4
                                             : 8;
    const auto perByte = static_cast<std::size_t>(8 / layout.bitDepth);
    // Rounds up so that each row starts on a byte: 10 pixels at 8 per byte give (10 + 7) / 8 = 2.
    layout.rowBytes = (width + perByte - 1) / perByte;
    switch (layout.bitDepth) {
    case 1:
        pack<1>(*palette, width, layout.rowBytes, layout.rows);
        break;
    case 2:
        pack<2>(*palette, width, layout.rowBytes, layout.rows);
        break;
    case 4:
        pack<4>(*palette, width, layout.rowBytes, layout.rows);
        break;
    default:
        // At 8 bits each index already is its byte, so no packing is needed.
        layout.rows = palette->indices;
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
    // png_error does not return, so it is called after the catch block has ended; the flag carries
    // the failure out of the handler.
    if (output->failed) {
        png_error(png, "out of memory");
    }
}

// A null flush function would select libpng's default, which takes the io pointer for a FILE.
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
    // A libpng error returns here a second time with a nonzero value. Both pointers were set
    // before setjmp and are not changed before such a jump, so they can still be freed.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &output, appendBytes, flushNothing);
    // Measured on the charts' palette rows: without a filter, level 3 takes no longer than level
    // 1 and writes a sixth less; level 6 and the adaptive filters take three times as long.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), layout.bitDepth, layout.colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (layout.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, layout.palette.data(), layout.paletteSize);
    }
    // Hands over pointers, not pixels: the rows must stay in place until png_write_png has
    // returned.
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
        // These point into the buffer of layout.rows, which must not be resized from here on.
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
