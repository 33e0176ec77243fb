// The web edition carries a subset of the chart font (cmake/chart_font_subset.cmake): its glyphs
// must come out as the whole font's, pixel for pixel, and every text a chart can draw must lie
// within it, or the page would draw an empty box where the native program draws a letter.
#include "canvas/chart_font_data.h"
#include "canvas/chart_glyphs.h"
#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "charts/working_variables.h"
#include "click/run_chart.h"
#include "support/file_text.h"
#include "support/text_calls.h"
#include "text/utf8_code_points.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace nomogram {
namespace {

// A font read with FreeType from bytes it keeps.
class FontFace {
  public:
    explicit FontFace(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {
        if (FT_Init_FreeType(&library_) != 0) {
            throw std::runtime_error("the font engine could not start");
        }
        if (FT_New_Memory_Face(library_, bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0,
                               &face_) != 0) {
            FT_Done_FreeType(library_);
            throw std::runtime_error("the font could not be read");
        }
    }
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace() { FT_Done_FreeType(library_); }

    FT_Face operator->() const { return face_; }
    FT_Face get() const { return face_; }

  private:
    std::vector<unsigned char> bytes_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

FontFace wholeFont() {
    const std::span<const unsigned char> bytes = chartFontData();
    return FontFace({bytes.begin(), bytes.end()});
}

FontFace subsetFont() {
    const std::string bytes = testing::fileText(NOMOGRAM_CHART_FONT_SUBSET);
    return FontFace({bytes.begin(), bytes.end()});
}

// The characters the subset maps to a glyph.
std::vector<char32_t> charactersOf(const FontFace& face) {
    std::vector<char32_t> codes;
    FT_UInt index = 0;
    for (FT_ULong code = FT_Get_First_Char(face.get(), &index); index != 0;
         code = FT_Get_Next_Char(face.get(), code, &index)) {
        codes.push_back(static_cast<char32_t>(code));
    }
    return codes;
}

// A glyph as the chart text draws it: hinted for monochrome and rendered, with its placement.
struct Raster {
    FT_Error error = 0;
    FT_Pos advance = 0;
    FT_Int left = 0;
    FT_Int top = 0;
    unsigned width = 0;
    unsigned rows = 0;
    std::vector<unsigned char> bits; // each row's bytes, without the pitch's padding

    friend bool operator==(const Raster&, const Raster&) = default;
};

Raster rasterOf(const FontFace& face, FT_UInt index) {
    Raster raster;
    raster.error = FT_Load_Glyph(face.get(), index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP);
    if (raster.error == 0) {
        raster.error = FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO);
    }
    if (raster.error != 0) {
        return raster;
    }
    const FT_GlyphSlot slot = face->glyph;
    raster.advance = slot->advance.x;
    raster.left = slot->bitmap_left;
    raster.top = slot->bitmap_top;
    raster.width = slot->bitmap.width;
    raster.rows = slot->bitmap.rows;
    const unsigned rowBytes = (slot->bitmap.width + 7) / 8;
    for (unsigned row = 0; row < slot->bitmap.rows; ++row) {
        const unsigned char* bits =
            slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch;
        raster.bits.insert(raster.bits.end(), bits, bits + rowBytes);
    }
    return raster;
}

std::string codeName(char32_t code) {
    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(code));
    return name.data();
}

TEST(ChartFontSubset, MetricsAndKerningAreTheWholeFonts) {
    const FontFace whole = wholeFont();
    const FontFace subset = subsetFont();
    EXPECT_EQ(subset->units_per_EM, whole->units_per_EM);
    EXPECT_EQ(subset->ascender, whole->ascender);
    EXPECT_EQ(subset->descender, whole->descender);
    ASSERT_TRUE(FT_HAS_KERNING(subset.get()));
    const std::vector<char32_t> codes = charactersOf(subset);
    for (const char32_t left : codes) {
        for (const char32_t right : codes) {
            FT_Vector wholeDelta{};
            FT_Vector subsetDelta{};
            ASSERT_EQ(FT_Get_Kerning(whole.get(), FT_Get_Char_Index(whole.get(), left),
                                     FT_Get_Char_Index(whole.get(), right), FT_KERNING_UNSCALED,
                                     &wholeDelta),
                      0);
            ASSERT_EQ(FT_Get_Kerning(subset.get(), FT_Get_Char_Index(subset.get(), left),
                                     FT_Get_Char_Index(subset.get(), right), FT_KERNING_UNSCALED,
                                     &subsetDelta),
                      0);
            EXPECT_EQ(subsetDelta.x, wholeDelta.x) << codeName(left) << " " << codeName(right);
            EXPECT_EQ(subsetDelta.y, wholeDelta.y) << codeName(left) << " " << codeName(right);
        }
    }
}

// Every glyph of the subset, and the empty box a missing character draws, at the charts' size and
// at the sizes the window's text takes on screens scaled by 1.5 and 2: the hinting programs came
// along whole.
TEST(ChartFontSubset, EveryGlyphRasterisesToTheWholeFontsPixels) {
    const FontFace whole = wholeFont();
    const FontFace subset = subsetFont();
    const std::vector<char32_t> codes = charactersOf(subset);
    ASSERT_FALSE(codes.empty());
    for (const FT_UInt pixels : {FT_UInt{kChartFontPixelSize}, FT_UInt{15}, FT_UInt{20}}) {
        SCOPED_TRACE(std::to_string(pixels) + " pixels");
        ASSERT_EQ(FT_Set_Pixel_Sizes(whole.get(), 0, pixels), 0);
        ASSERT_EQ(FT_Set_Pixel_Sizes(subset.get(), 0, pixels), 0);
        EXPECT_EQ(rasterOf(subset, 0), rasterOf(whole, 0)) << "the missing glyph's box";
        for (const char32_t code : codes) {
            const Raster expected = rasterOf(whole, FT_Get_Char_Index(whole.get(), code));
            ASSERT_EQ(expected.error, 0) << codeName(code);
            EXPECT_EQ(rasterOf(subset, FT_Get_Char_Index(subset.get(), code)), expected)
                << codeName(code);
        }
    }
}

// Field texts that take the charts to their edges: limits, signs, zeros, large and refused values.
const std::vector<std::string> kFieldTexts = {
    "",    "x",   "0",   "1",    "-1",    "2",      "5",           "15",         "30",
    "45",  "60",  "89",  "90",   "91",    "-90",    "180",         "360",        "-150",
    "150", "500", "999", "1000", "-1000", "100000", "-2147483648", "2147483647", "1e3"};

// What every chart writes over those field sets, each field alone and all four at once, the
// charts drawn one after another on the working variables the one before left.
std::vector<std::pair<std::string, std::string>> allChartTexts() {
    std::vector<FieldTexts> fieldSets{FieldTexts{}};
    for (const std::string& text : kFieldTexts) {
        FieldTexts all;
        for (const Field field : kAllFields) {
            FieldTexts one;
            one.setFieldText(field, text);
            fieldSets.push_back(one);
            all.setFieldText(field, text);
        }
        fieldSets.push_back(all);
    }
    std::vector<std::pair<std::string, std::string>> texts;
    NoRecommendationLabels labels;
    for (const FieldTexts& fields : fieldSets) {
        WorkingVariables vars;
        for (int round = 0; round < 2; ++round) {
            for (const ChartEntry& chart : allCharts()) {
                testing::TextRecorder recorder;
                runChart(chart, fields, labels, recorder, vars);
                for (const testing::TextCall& call : recorder.texts) {
                    texts.emplace_back(chart.controlName, call.text);
                }
            }
        }
    }
    return texts;
}

TEST(ChartFontSubset, EveryChartsTextLiesWithinIt) {
    const FontFace subset = subsetFont();
    std::set<char32_t> drawn;
    for (const auto& [chart, text] : allChartTexts()) {
        forEachCodePoint(text, [&](char32_t code) {
            if (drawn.insert(code).second) {
                EXPECT_NE(FT_Get_Char_Index(subset.get(), code), 0U)
                    << chart << " draws " << codeName(code) << " in \"" << text
                    << "\", which the subset in cmake/chart_font_subset.cmake leaves out";
            }
        });
    }
    // The labels were gathered: their digits are there.
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        EXPECT_TRUE(drawn.contains(digit)) << codeName(digit);
    }
}

} // namespace
} // namespace nomogram
