#include "cli/table_options.h"

#include "cli/decimal_number.h"
#include "output/named_choice.h"

#include <array>
#include <utility>

namespace nomogram {
namespace {

constexpr std::array<std::pair<TableFormat, std::string_view>, 3> kNames{{
    {TableFormat::Text, "text"},
    {TableFormat::Csv, "csv"},
    {TableFormat::Json, "json"},
}};

} // namespace

std::optional<TableFormat> tableFormatNamed(std::string_view name) {
    return namedChoice<TableFormat>(kNames, name);
}

std::optional<TableFormat> tableFormatOfExtension(std::string_view path) {
    return choiceOfExtension<TableFormat>(kNames, path);
}

std::string_view tableFormatName(TableFormat format) {
    return choiceName<TableFormat>(kNames, format);
}

std::optional<SweepSettings> sweepOf(const std::optional<long double>& left,
                                     const std::optional<long double>& right, bool every) {
    if (!left && !right) {
        return std::nullopt;
    }
    return SweepSettings{left ? ScaleRole::Left : ScaleRole::Right, left ? *left : *right,
                         every ? SweptGraduations::Every : SweptGraduations::Labelled};
}

TableCommand parseTableArguments(std::span<const std::string_view> args) {
    constexpr std::array<std::string_view, 5> kTableOptions{"--left", "--right", "--format", "-o",
                                                            "--output"};
    constexpr std::array<std::string_view, 1> kTableFlags{"--every"};
    std::optional<long double> left;
    std::optional<long double> right;
    std::optional<TableFormat> format;
    std::optional<std::string> output;
    bool every = false;
    const auto readOption = [&](std::string_view name,
                                std::string_view value) -> std::optional<std::string> {
        if (name == "--every") {
            every = true;
        } else if (name == "--format") {
            format = tableFormatNamed(value);
            if (!format) {
                return "unknown table format " + quotedArg(value) + " (text, csv or json)";
            }
        } else if (name == "-o" || name == "--output") {
            if (value.empty()) {
                return "option " + quotedArg(name) + " needs a file name";
            }
            if (value == "-") {
                output.reset(); // standard output, as in most tools
            } else {
                output = std::string(value);
            }
        } else {
            return readDecimalOption(name, value, name == "--left" ? left : right);
        }
        return std::nullopt;
    };
    ChartArguments parsed = parseChartArguments(args, kTableOptions, readOption, kTableFlags);
    if (auto other = unlessClick<TableCommand>(parsed)) {
        return std::move(*other);
    }
    if (left && right) {
        return UsageError{"a table holds one value and sweeps the other scale: give --left L or "
                          "--right R, not both"};
    }
    const std::optional<SweepSettings> sweep = sweepOf(left, right, every);
    if (!sweep) {
        return UsageError{"a table holds a value on one outer scale: give --left L or --right R"};
    }
    // Only an extension that names a table format tells the format; any other is text.
    const std::optional<TableFormat> named =
        output ? tableFormatOfExtension(*output) : std::nullopt;
    if (format && named && *named != *format) {
        return UsageError{
            formatContradiction(tableFormatName(*format), *output, tableFormatName(*named))};
    }
    return TableRequest{std::get<ChartClick>(std::move(parsed)), *sweep,
                        format.value_or(named.value_or(TableFormat::Text)), output};
}

} // namespace nomogram
