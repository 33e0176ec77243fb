#pragma once

#include <optional>
#include <string_view>

namespace nomogram {

// What a drawn chart can be written as.
enum class ChartFormat { Ops, Png, Svg, Pdf };

// "ops", "png", "svg" or "pdf", in any case.
std::optional<ChartFormat> formatNamed(std::string_view name);
std::string_view formatName(ChartFormat format);

// The format a file name's extension names: ops when there is no extension, nothing when the
// extension names no format.
std::optional<ChartFormat> formatOfFile(std::string_view path);

// The format a file name's extension names; nothing when it has none or names no format.
std::optional<ChartFormat> formatOfExtension(std::string_view path);

} // namespace nomogram
