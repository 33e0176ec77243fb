/*
 * Keeps one constant table of the chart output formats and answers lookups on it by enum value, by
 * name and by path. Lookups by enum value index the table directly, while those by name or path go
 * through the shared table helpers and turn a null result into an empty optional. The spans,
 * references and pointers handed out refer to the table itself, so they stay valid for the whole
 * run.
 */
#include "output/chart_format.h"

#include "output/chart_images.h"
#include "output/format_table.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace nomogram {
namespace {

// The PDF row holds null where the others hold a render function, so callers must test for it
// before calling.
constexpr std::array<ChartFormatEntry, 4> kFormats{{
    {ChartFormat::Ops, "ops", "ops", "",
     "the canvas operations, one a line; a text in double quotes, with \\\\,\n"
     "\\\", \\n, \\r and \\xNN for a backslash, a quote and control characters",
     renderOps},
    {ChartFormat::Png, "png", "png", "PNG image",
     "the drawing area, 680 x 680 pixels, exactly as the window shows it", renderPng},
    {ChartFormat::Svg, "svg", "svg", "SVG drawing",
     "the drawing area as vector graphics with real text, 680 x 680 pixel\n"
     "units",
     renderSvg},
    {ChartFormat::Pdf, "pdf", "pdf", "PDF document",
     "the drawing area on an A4 page at a true scale: 1 pixel = 0.25 mm, so\n"
     "the chart is 170 mm square (print it at actual size, not fitted to the\n"
     "page); dated only by SOURCE_DATE_EPOCH, so the same chart gives the\n"
     "same bytes",
     nullptr},
}};
// A loop rather than a view: the C++ library of the WebAssembly build has no std::views::iota.
constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        if (kFormats[i].format != static_cast<ChartFormat>(i)) {
            return false;
        }
    }
    return true;
}
// Swapping the PNG and SVG rows, for example, would stop the build at i = 1. The loop counts rows,
// not enumerators, so a new enumerator needs its own row as well.
static_assert(inEnumOrder(), "the formats are listed in the order of ChartFormat");

} // namespace

std::span<const ChartFormatEntry> chartFormats() {
    return kFormats;
}

// Constant-time indexing without a bounds check: format must be an enumerator that has a row.
const ChartFormatEntry& chartFormat(ChartFormat format) {
    return kFormats[static_cast<std::size_t>(format)];
}

std::vector<const ChartFormatEntry*> windowFormats() {
    std::vector<const ChartFormatEntry*> formats;
    for (const ChartFormatEntry& format : kFormats) {
        // Rows with an empty caption are left out; the rest keep table order.
        if (!format.caption.empty()) {
            formats.push_back(&format);
        }
    }
    return formats;
}

std::optional<ChartFormat> formatNamed(std::string_view name) {
    const ChartFormatEntry* entry = entryNamed(chartFormats(), name);
    return entry == nullptr ? std::nullopt : std::optional(entry->format);
}

std::string_view formatName(ChartFormat format) {
    return chartFormat(format).name;
}

std::optional<ChartFormat> formatOfExtension(std::string_view path) {
    const ChartFormatEntry* entry = entryOfExtension(chartFormats(), path);
    return entry == nullptr ? std::nullopt : std::optional(entry->format);
}

} // namespace nomogram
