#pragma once

#include "click/chart_click.h"
#include "click/isopleth_drawing.h"
#include "output/rendered.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace nomogram {

// What a drawn chart can be written as.
enum class ChartFormat { Ops, Png, Svg, Pdf };

// Draws a click, with straight edges laid across it, in one format.
using ChartWriter = Rendered (*)(const ChartClick& click, const StraightEdges& edges);

// A chart format as the command line, its help and the window's save dialog know it.
struct ChartFormatEntry {
    ChartFormat format;
    // What --format takes.
    std::string_view name;
    // Of its files, without the dot.
    std::string_view extension;
    // Of its files in the window's save dialog; empty for a format the window does not save.
    std::string_view caption;
    // What --help says of it, in lines of at most 71 columns.
    std::string_view summary;
    // Null for the PDF: the module with the graphics library draws it.
    ChartWriter write;
};

// ops, png, svg and pdf, in the order the help lists them.
std::span<const ChartFormatEntry> chartFormats();
const ChartFormatEntry& chartFormat(ChartFormat format);

// The formats the window saves a chart in: those with a caption, in the same order.
std::vector<const ChartFormatEntry*> windowFormats();

// "ops", "png", "svg" or "pdf", in any case.
std::optional<ChartFormat> formatNamed(std::string_view name);
std::string_view formatName(ChartFormat format);

// The format a file name's extension names; nothing when it has none or names no format.
std::optional<ChartFormat> formatOfExtension(std::string_view path);

} // namespace nomogram
