// The floor of a PNG file: a minimal program that writes a white 680 × 680 RGB image with libpng
// at its default settings to standard output.
#include <png.h>

#include <cstdio>
#include <vector>

int main() {
    constexpr int kSize = 680;
    std::vector<png_byte> row(3 * kSize, 0xFF);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) != 0) {
        return 1;
    }
    png_init_io(png, stdout);
    png_set_IHDR(png, info, kSize, kSize, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < kSize; ++y) {
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return 0;
}
