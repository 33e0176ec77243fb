/*
 * Translates between chart formats, their names and file extensions, with one table serving both
 * directions.
 */
#include "app/command/chart_format.h"

#include "app/command/named_choice.h"

#include <array>
#include <filesystem>
#include <string>
#include <utility>

namespace nomogram {
namespace {

// A new format needs a row here and a larger array size.
constexpr std::array<std::pair<ChartFormat, std::string_view>, 4> kNames{{
    {ChartFormat::Ops, "ops"},
    {ChartFormat::Png, "png"},
    {ChartFormat::Svg, "svg"},
    {ChartFormat::Pdf, "pdf"},
}};

} // namespace

std::optional<ChartFormat> formatNamed(std::string_view name) {
    return namedChoice<ChartFormat>(kNames, name);
}

std::string_view formatName(ChartFormat format) {
    for (const auto& [candidate, name] : kNames) {
        if (candidate == format) {
            return name;
        }
    }
    return {};
}

// The extension comes with its point, which is cut off: "a.b/chart.svg" gives ".svg" and then
// "svg".
std::optional<ChartFormat> formatOfExtension(std::string_view path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension.empty()) {
        return std::nullopt;
    }
    return formatNamed(std::string_view(extension).substr(1));
}

// Only a missing extension means Ops. A file named just ".png" counts as having none, because a
// leading point starts the name.
std::optional<ChartFormat> formatOfFile(std::string_view path) {
    if (std::filesystem::path(path).extension().empty()) {
        return ChartFormat::Ops;
    }
    return formatOfExtension(path);
}

} // namespace nomogram
