/*
 * Turns the arguments after "table" into a table request, and builds the sweep settings that both
 * tables and the fans of "render" use. As for a chart, a callback collects the options during the
 * parse, and the checks that need several of them together follow it. A table cannot do without a
 * held value, so a missing sweep is an error here, where "render" merely draws no fan.
 */
#include "cli/table_options.h"

#include "cli/decimal_number.h"
#include "output/chart_format.h"
#include "output/format_table.h"
#include "text/text_escaping.h"

#include <array>
#include <utility>

namespace nomogram {
namespace {

// The format --format names, else the one the output file's extension names; text where neither
// names one. An extension that names a chart format is no table's.
std::variant<TableFormat, UsageError> tableFormatOf(const std::optional<TableFormat>& given,
                                                    const std::optional<std::string>& output) {
    const std::optional<TableFormat> named =
        output ? tableFormatOfExtension(*output) : std::nullopt;
    // Only two table formats can clash here. With --format given, a file extension that names a
    // chart format is let through, as the check for it comes after the return below.
    if (given && named && *named != *given) {
        return UsageError{
            formatContradiction(tableFormatName(*given), *output, tableFormatName(*named))};
    }
    if (given) {
        return *given;
    }
    // Asked only without --format. It has to precede the fallback at the end, which would
    // otherwise quietly write text into a file named as a chart.
    if (const std::optional<ChartFormat> chart =
            output ? formatOfExtension(*output) : std::nullopt) {
        return UsageError{quotedText(*output) + " names the chart format " +
                          std::string(formatName(*chart)) + ", not a table format: name it " +
                          listOf(tableFormats(), &TableFormatEntry::extension, " or ", ".") +
                          ", or give --format"};
    }
    // An extension that neither tables nor charts know gives text as well, unlike in "render",
    // which refuses one it cannot tell.
    return named.value_or(TableFormat::Text);
}

} // namespace

// With both sides given the left one wins, so callers that allow only one must refuse the pair
// first, as both parsers do. The tests ask whether a value is present, not whether it is nonzero:
// a left value of 0 still gives a sweep that holds 0 on the left scale.
std::optional<SweepSettings> sweepOf(const std::optional<Extended>& left,
                                     const std::optional<Extended>& right, bool every) {
    if (!left && !right) {
        return std::nullopt;
    }
    return SweepSettings{left ? ScaleRole::Left : ScaleRole::Right, Extended(left ? *left : *right),
                         every ? SweptGraduations::Every : SweptGraduations::Labelled};
}

TableCommand parseTableArguments(std::span<const std::string_view> args) {
    constexpr std::array<std::string_view, 5> kTableOptions{"--left", "--right", "--format", "-o",
                                                            "--output"};
    constexpr std::array<std::string_view, 1> kTableFlags{"--every"};
    std::optional<Extended> left;
    std::optional<Extended> right;
    std::optional<TableFormat> format;
    std::optional<std::string> output;
    bool every = false;
    // Returns the text of a usage error, or nothing when the option was taken. The value that
    // comes with --every is ignored, as it is a flag.
    const auto readOption = [&](std::string_view name,
                                std::string_view value) -> std::optional<std::string> {
        if (name == "--every") {
            every = true;
        } else if (name == "--format") {
            format = tableFormatNamed(value);
            if (!format) {
                return "unknown table format " + quotedText(value) + " (" +
                       listOf(tableFormats(), &TableFormatEntry::name) + ")";
            }
        } else if (name == "-o" || name == "--output") {
            return readOutputPath(name, value, output);
        } else {
            // Only --left and --right of kTableOptions get this far; the conditional picks the
            // variable itself, so the number is stored on the side named.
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
    // Also catches --every given alone, since sweepOf looks at that flag only once a side is set.
    if (!sweep) {
        return UsageError{"a table holds a value on one outer scale: give --left L or --right R"};
    }
    const std::variant<TableFormat, UsageError> chosen = tableFormatOf(format, output);
    if (const auto* error = std::get_if<UsageError>(&chosen)) {
        return *error;
    }
    // The parse can only hold a chart here, as unlessClick returned the other outcomes, and the
    // sweep was checked above, so neither access can fail.
    return TableRequest{std::get<ChartChoice>(std::move(parsed)).click, *sweep,
                        std::get<TableFormat>(chosen), output};
}

} // namespace nomogram
