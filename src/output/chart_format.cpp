#include "output/chart_format.h"

#include "output/named_choice.h"

#include <array>
#include <filesystem>
#include <string>
#include <utility>

namespace nomogram {
namespace {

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
    return choiceName<ChartFormat>(kNames, format);
}

std::optional<ChartFormat> formatOfExtension(std::string_view path) {
    return choiceOfExtension<ChartFormat>(kNames, path);
}

std::optional<ChartFormat> formatOfFile(std::string_view path) {
    if (std::filesystem::path(path).extension().empty()) {
        return ChartFormat::Ops;
    }
    return formatOfExtension(path);
}

} // namespace nomogram
