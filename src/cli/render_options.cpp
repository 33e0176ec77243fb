/*
 * Turns the arguments after "render" into a render request, or into the help, version or usage
 * error that takes its place. parseChartArguments gets the option names and a callback that fills
 * local variables. Only when that parse yields a chart are the options checked against one
 * another, the format settled and the straight edges gathered, so an outcome of the parse comes
 * before any clash between options.
 */
#include "cli/render_options.h"

#include "cli/decimal_number.h"
#include "cli/table_options.h"
#include "frontend/address.h"
#include "output/format_table.h"
#include "text/text_escaping.h"

#include <array>
#include <filesystem>
#include <utility>

namespace nomogram {
namespace {

constexpr std::array<std::string_view, 6> kRenderOptions{"--format",   "-o",         "--output",
                                                         "--isopleth", "--fan-left", "--fan-right"};
constexpr std::array<std::string_view, 1> kRenderFlags{"--every"};

// The format --format names, else the one the output file's extension names; ops for standard
// output and for a file without an extension.
std::variant<ChartFormat, UsageError> chartFormatOf(const std::optional<ChartFormat>& given,
                                                    const std::optional<std::string>& output) {
    const std::optional<ChartFormat> named = output ? formatOfExtension(*output) : std::nullopt;
    // An extension that names no chart format leaves `named` empty and so cannot contradict
    // --format: the given format then stands, whatever the file is called.
    if (given && named && *named != *given) {
        return UsageError{formatContradiction(formatName(*given), *output, formatName(*named))};
    }
    if (given) {
        return *given;
    }
    // Has to come before the test of `named`, which is empty here too: a file without an extension
    // would otherwise be refused. To std::filesystem a leading dot starts no extension, so
    // "out/.chart" counts as having none.
    if (!output || std::filesystem::path(*output).extension().empty()) {
        return ChartFormat::Ops;
    }
    if (!named) {
        return UsageError{"cannot tell the format of " + quotedText(*output) +
                          " from its extension: name it " +
                          listOf(chartFormats(), &ChartFormatEntry::extension, " or ", ".") +
                          ", or give --format"};
    }
    return *named;
}

} // namespace

RenderCommand parseRenderArguments(std::span<const std::string_view> args) {
    std::optional<ChartFormat> format;
    std::optional<std::string> output;
    std::vector<IsoplethValues> isopleths;
    std::optional<Extended> fanLeft;
    std::optional<Extended> fanRight;
    bool every = false;
    // Returns the text of a usage error, or nothing when the option was taken. A repeated --format
    // replaces the one before, while each --isopleth adds another edge.
    const auto readOption = [&](std::string_view name,
                                std::string_view value) -> std::optional<std::string> {
        if (name == "--every") {
            every = true;
        } else if (name == "--fan-left" || name == "--fan-right") {
            // The conditional yields the variable itself rather than a copy, so the number lands
            // in the fan that the option names.
            return readDecimalOption(name, value, name == "--fan-left" ? fanLeft : fanRight);
        } else if (name == "--format") {
            format = formatNamed(value);
            if (!format) {
                return "unknown format " + quotedText(value) + " (" +
                       listOf(chartFormats(), &ChartFormatEntry::name) + ")";
            }
        } else if (name == "--isopleth") {
            const std::optional<EdgeValues> values = readEdgeValues(value);
            if (!values) {
                return "option \"--isopleth\" takes two decimal numbers L,R such as 40,3.5, "
                       "not " +
                       quotedText(value);
            }
            isopleths.push_back(isoplethValues(*values));
        } else {
            // Only -o and --output of kRenderOptions are left here; a name added to that list
            // needs its own branch above, or it would be read as an output path.
            return readOutputPath(name, value, output);
        }
        return std::nullopt;
    };
    ChartArguments parsed = parseChartArguments(args, kRenderOptions, readOption, kRenderFlags);
    if (auto other = unlessClick<RenderCommand>(parsed)) {
        return std::move(*other);
    }
    // Checked after the whole parse, so the order in which the options were written does not
    // matter.
    if (fanLeft && fanRight) {
        return UsageError{"one fan at a time: give --fan-left L or --fan-right R, not both"};
    }
    if (every && !fanLeft && !fanRight) {
        return UsageError{"option \"--every\" widens a fan: give --fan-left L or --fan-right R"};
    }
    // At most one side is set by now, so the preference sweepOf gives to the left never decides
    // here. With neither set there is no fan.
    const std::optional<SweepSettings> fan = sweepOf(fanLeft, fanRight, every);
    const std::variant<ChartFormat, UsageError> chosen = chartFormatOf(format, output);
    if (const auto* error = std::get_if<UsageError>(&chosen)) {
        return *error;
    }
    // Cannot throw: unlessClick has already returned every outcome other than a chart.
    ChartChoice& choice = std::get<ChartChoice>(parsed);
    // An address's edge is drawn first, then those --isopleth adds.
    if (choice.edge) {
        isopleths.insert(isopleths.begin(), isoplethValues(*choice.edge));
    }
    return RenderRequest{std::move(choice.click), std::get<ChartFormat>(chosen), output,
                         StraightEdges{std::move(isopleths), fan}};
}

} // namespace nomogram
