/*
 * Measures and draws text in the built-in font with FreeType, one bit per pixel. Both public
 * functions go through ChartFace::layOut, which walks the code points, adds kerning and advances
 * and calls back for each glyph, so the measured width and the drawn positions agree. A single
 * ChartFace serves all calls; it rasterises a glyph when it is first asked for and keeps it, and a
 * mutex guards these stores.
 */
#include "canvas/chart_glyphs.h"

#include "canvas/chart_font_data.h"
#include "text/utf8_code_points.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace nomogram {
namespace {

// numerator / denominator (denominator > 0) to the nearest integer, halves away from zero.
std::int64_t roundedDivision(std::int64_t numerator, std::int64_t denominator) {
    // Adding half the denominator to the magnitude before dividing does the rounding: 7 / 2
    // becomes 16 / 4 = 4, and -7 / 2 gives -4.
    const std::int64_t magnitude =
        (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

// A glyph of the chart font at its pixel size, hinted for monochrome and rasterised.
struct Glyph {
    FT_UInt index = 0;
    std::int32_t advance = 0; // whole pixels
    std::int32_t left = 0;    // from the pen to the bitmap's first column
    std::int32_t top = 0;     // from the bitmap's first row up to the baseline
    std::int32_t width = 0;
    std::int32_t rows = 0;
    std::vector<bool> ink; // row after row
};

class ChartFace {
  public:
    ChartFace() {
        if (FT_Init_FreeType(&library_) != 0) {
            throw std::runtime_error("the font engine could not start");
        }
        // The face reads from these bytes without copying them, so they must outlive it.
        const std::span<const unsigned char> bytes = chartFontData();
        if (FT_New_Memory_Face(library_, bytes.data(), static_cast<FT_Long>(bytes.size()), 0,
                               &face_) != 0 ||
            FT_Set_Pixel_Sizes(face_, 0, kChartFontPixelSize) != 0) {
            // The destructor does not run when the constructor throws, so the library is released
            // here, and with it a face already opened.
            FT_Done_FreeType(library_);
            throw std::runtime_error("the chart font could not be read");
        }
        const std::int64_t unitsPerEm = face_->units_per_EM;
        ascent_ = static_cast<std::int32_t>(
            roundedDivision(std::int64_t{face_->ascender} * kChartFontPixelSize, unitsPerEm));
        // The descender is negative below the baseline, so it is negated to make height() a sum.
        descent_ = static_cast<std::int32_t>(
            roundedDivision(-std::int64_t{face_->descender} * kChartFontPixelSize, unitsPerEm));
    }
    ChartFace(const ChartFace&) = delete;
    ChartFace& operator=(const ChartFace&) = delete;
    ~ChartFace() { FT_Done_FreeType(library_); }

    std::int32_t ascent() const { return ascent_; }
    std::int32_t height() const { return ascent_ + descent_; }

    // Calls `each(glyph, penOffset)` for the glyphs of the text in order, and gives the pen's
    // offset after the last: whole-pixel hinted advances, each kerning pair rounded to whole
    // pixels.
    template <typename Each> std::int64_t layOut(std::string_view text, Each&& each) {
        // Held for the whole text, as glyphOf and kerning change the stores and the face's glyph
        // slot. `each` runs under the lock and must not call layOut, which would lock the mutex
        // twice.
        const std::scoped_lock lock(mutex_);
        std::int64_t pen = 0;
        FT_UInt previous = 0;
        forEachCodePoint(text, [&](char32_t code) {
            const Glyph& glyph = glyphOf(code);
            pen += kerning(previous, glyph.index);
            each(glyph, pen);
            pen += glyph.advance;
            previous = glyph.index;
        });
        return pen;
    }

  private:
    const Glyph& glyphOf(char32_t code) {
        const auto found = glyphs_.find(code);
        if (found != glyphs_.end()) {
            return found->second;
        }
        Glyph glyph;
        // A character the font lacks gets index 0, the font's missing-glyph shape.
        glyph.index = FT_Get_Char_Index(face_, code);
        // If either call fails, the glyph stays without ink or advance and is stored that way.
        if (FT_Load_Glyph(face_, glyph.index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) == 0 &&
            FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_MONO) == 0) {
            const FT_GlyphSlot slot = face_->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            // Advances are in 64ths of a pixel, and adding 32 rounds them: 416 is 6.5 pixels and
            // gives 7.
            glyph.advance = static_cast<std::int32_t>((slot->advance.x + 32) >> 6);
            glyph.left = slot->bitmap_left;
            glyph.top = slot->bitmap_top;
            glyph.width = static_cast<std::int32_t>(bitmap.width);
            glyph.rows = static_cast<std::int32_t>(bitmap.rows);
            glyph.ink.reserve(static_cast<std::size_t>(glyph.width) * bitmap.rows);
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                const unsigned char* bits =
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                for (unsigned column = 0; column < bitmap.width; ++column) {
                    // The leftmost pixel is the highest bit: column 10 is bit 5 of byte 1.
                    glyph.ink.push_back(((bits[column / 8] >> (7 - column % 8)) & 1U) != 0);
                }
            }
        }
        // References into an unordered_map survive later insertions, so a caller may go on using
        // the result.
        return glyphs_.emplace(code, std::move(glyph)).first->second;
    }

    // Kept once asked for: a chart asks for the same few pairs over and over.
    std::int64_t kerning(FT_UInt left, FT_UInt right) {
        // A left index of 0 means the start of the text or a missing glyph; neither is kerned.
        if (left == 0 || !FT_HAS_KERNING(face_)) {
            return 0;
        }
        const std::uint64_t pair = (std::uint64_t{left} << 32U) | right;
        const auto found = kernings_.find(pair);
        if (found != kernings_.end()) {
            return found->second;
        }
        FT_Vector delta{};
        // The kerning comes in font units and is scaled here: -150 in an em of 2048 is -0.73
        // pixels and becomes -1.
        const std::int64_t pixels =
            FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &delta) != 0
                ? 0
                : roundedDivision(std::int64_t{delta.x} * kChartFontPixelSize, face_->units_per_EM);
        kernings_.emplace(pair, pixels);
        return pixels;
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::int32_t ascent_ = 0;
    std::int32_t descent_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, std::int64_t> kernings_;
    std::mutex mutex_;
};

ChartFace& chartFace() {
    // Built on first use; if that throws, the next call tries again.
    static ChartFace face;
    return face;
}

std::int32_t saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

TextCell chartTextCell(std::string_view text) {
    ChartFace& face = chartFace();
    // Only the pen's final offset is wanted; an empty text gives width 0 but the full height.
    const std::int64_t width = face.layOut(text, [](const Glyph&, std::int64_t) {});
    return TextCell{saturated(width), face.height(), face.ascent()};
}

void drawChartText(RgbImage& image, std::int64_t x, std::int64_t y, std::string_view text,
                   std::uint32_t rgb) {
    ChartFace& face = chartFace();
    const std::int64_t baseline = y + face.ascent();
    face.layOut(text, [&](const Glyph& glyph, std::int64_t pen) {
        const std::int64_t left = x + pen + glyph.left;
        const std::int64_t top = baseline - glyph.top;
        // Moves on with each column, also for pixels outside the image, so ink and position stay
        // in step.
        auto ink = glyph.ink.begin();
        for (std::int32_t row = 0; row < glyph.rows; ++row) {
            for (std::int32_t column = 0; column < glyph.width; ++column, ++ink) {
                if (*ink && image.contains(left + column, top + row)) {
                    image.at(static_cast<std::int32_t>(left + column),
                             static_cast<std::int32_t>(top + row)) = rgb;
                }
            }
        }
    });
}

} // namespace nomogram
