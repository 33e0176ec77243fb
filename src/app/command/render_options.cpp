/*
 * Turns the arguments of the render command into a request, a wish for help or version, or a usage
 * error, and builds the help and version texts. parseRenderArguments first scans all arguments,
 * collecting values and the first error, and only then decides what to return, so the order of its
 * final checks sets which outcome wins. The chart and the format are settled last, since the
 * format may depend on the output file. Field names and chart names come from the shared tables,
 * for parsing and help alike.
 */
#include "app/command/render_options.h"

#include "charts/chart_registry.h"

#include <utility>
#include <vector>

namespace nomogram {
namespace {

// An option's value given as "--name=value" or as the next argument.
struct OptionValue {
    // Nothing when no value was given, which differs from the empty value of "--name=".
    std::optional<std::string_view> value;
    // True when the value was the following argument, which the caller must then step over.
    bool tookNext = false;
};

// The next argument is taken whatever it looks like, so a negative number works as a value in
// "--yDisp -5", and "-o --help" names a file.
OptionValue valueOf(std::string_view arg, std::span<const std::string_view> rest) {
    if (const auto equals = arg.find('='); equals != std::string_view::npos) {
        return {arg.substr(equals + 1), false};
    }
    if (rest.empty()) {
        return {};
    }
    return {rest.front(), true};
}

std::optional<Field> fieldOption(std::string_view name) {
    for (const Field field : kAllFields) {
        // The match is exact, case included.
        if (name == "--" + std::string(fieldName(field))) {
            return field;
        }
    }
    return std::nullopt;
}

std::string quotedArg(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

std::string chartNames(std::string_view separator) {
    std::string names;
    for (const ChartEntry& chart : allCharts()) {
        if (!names.empty()) {
            names += separator;
        }
        names += chart.controlName;
    }
    return names;
}

RenderCommand parseRenderArguments(std::span<const std::string_view> args) {
    std::optional<std::string_view> chartName;
    std::vector<std::pair<Field, std::string>> fields;
    std::optional<ChartFormat> format;
    std::optional<std::string> output;
    std::optional<std::string> error;
    bool help = false;
    bool version = false;
    // Only the first error is kept, and the scan goes on after it, so a later --help or --version
    // is still seen.
    const auto fail = [&error](std::string message) {
        if (!error) {
            error = std::move(message);
        }
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--version") {
            version = true;
            continue;
        }
        // A lone "-" and an empty argument count as chart names, not as options.
        if (arg.size() < 2 || arg.front() != '-') {
            if (chartName) {
                fail("one chart at a time: " + quotedArg(*chartName) + " and " + quotedArg(arg));
            }
            chartName = arg;
            continue;
        }
        // Without an equals sign find gives npos and the name is the whole argument;
        // "--format=svg" gives "--format".
        const std::string_view name = arg.substr(0, arg.find('='));
        const OptionValue option = valueOf(arg, args.subspan(i + 1));
        const auto fieldTarget = fieldOption(name);
        const bool known = fieldTarget || name == "--format" || name == "-o" || name == "--output";
        // Checked before the value is used: an unknown option does not consume the next argument,
        // which is then read on its own. Should that cause a second error, the first one stands.
        if (!known) {
            fail("unknown option " + quotedArg(name));
            continue;
        }
        if (!option.value) {
            fail("option " + quotedArg(name) + " needs a value");
            continue;
        }
        if (option.tookNext) {
            ++i;
        }
        const std::string_view value = *option.value;
        // A field may be given an empty text; an output file may not have an empty name.
        if (fieldTarget) {
            fields.emplace_back(*fieldTarget, std::string(value));
        } else if (name == "--format") {
            format = formatNamed(value);
            if (!format) {
                fail("unknown format " + quotedArg(value) + " (ops, png, svg or pdf)");
            }
        } else if (value.empty()) {
            fail("option " + quotedArg(name) + " needs a file name");
        } else {
            output = std::string(value);
        }
    }

    // Help comes before version, and both before any error; the chart is looked up only when the
    // arguments themselves were in order.
    if (help) {
        return ShowHelp{};
    }
    if (version) {
        return ShowVersion{};
    }
    if (error) {
        return UsageError{*error};
    }
    if (!chartName) {
        return UsageError{"which chart? One of: " + chartNames(", ")};
    }
    const ChartEntry* chart = findChart(*chartName);
    if (chart == nullptr) {
        return UsageError{"unknown chart " + quotedArg(*chartName) +
                          "; the charts are: " + chartNames(", ")};
    }
    // An explicit --format wins over the file's extension. Otherwise "-o chart.svg" gives svg, and
    // no output file gives ops. The error below can therefore arise only with an output file,
    // which is why it may dereference output.
    if (!format) {
        format = output ? formatOfFile(*output) : ChartFormat::Ops;
        if (!format) {
            return UsageError{"cannot tell the format of " + quotedArg(*output) +
                              " from its extension: name it .ops, .png, .svg or .pdf, "
                              "or give --format"};
        }
    }
    RenderRequest request{ChartClick(*chart), *format, output};
    // Texts are set in the order given, over those the new click starts with.
    for (auto& [field, text] : fields) {
        request.click.setField(field, std::move(text));
    }
    return request;
}

namespace {

// The chart names in lines of at most 80 columns, indented by two.
std::string wrappedChartNames() {
    std::string text;
    std::string line = " ";
    for (const ChartEntry& chart : allCharts()) {
        // The 1 is the space before the name: a line of 70 characters still takes a name of 9,
        // making 80, but one of 10 starts a new line. Each line starts with one space, and the
        // name's own space completes the indent.
        if (line.size() + 1 + chart.controlName.size() > 80) {
            text += line + "\n";
            line = " ";
        }
        line += " ";
        line += chart.controlName;
    }
    return text + line + "\n";
}

} // namespace

std::string helpText() {
    std::string fieldLines;
    for (const Field field : kAllFields) {
        const std::string name(fieldName(field));
        const std::string option = "--" + name + " TEXT";
        // Pads the option to 20 columns, in line with the fixed options below. "--" and " TEXT"
        // take 7, so a field name may have at most 13 characters; a longer one would make the
        // unsigned subtraction wrap.
        fieldLines += "  " + option + std::string(20 - option.size(), ' ') +
                      "the text of the field " + name + " (default " +
                      std::string(initialFieldText(field)) + ")\n";
    }
    return "Usage: nomogram                      open the window\n"
           "       nomogram render CHART [OPTION]...\n"
           "                                     draw a chart without a window\n"
           "\n"
           "Draws the chart of the button CHART as one click on a fresh window draws it, with\n"
           "the four fields holding the given texts, and writes what it drew.\n"
           "\n"
           "Charts (the names of their buttons, in any case):\n" +
           wrappedChartNames() +
           "\n"
           "Options:\n" +
           fieldLines +
           "  --format FORMAT     ops, png, svg or pdf; without it, the extension of FILE tells,\n"
           "                      and ops is written where there is none\n"
           "  -o, --output FILE   write to FILE instead of standard output\n"
           "  -h, --help          show this help and exit\n"
           "  --version           show the version and exit\n"
           "\n"
           "Formats:\n"
           "  ops   the canvas operations, one a line\n"
           "  png   the drawing area, 680 x 680 pixels, exactly as the window shows it\n"
           "  svg   the drawing area as vector graphics with real text, 680 x 680 pixel units\n"
           "  pdf   the drawing area on an A4 page at a true scale: 1 pixel = 0.25 mm, so the\n"
           "        chart is 170 mm square (print it at actual size, not fitted to the page)\n"
           "Numbers on the charts take the decimal separator of the locale, as in the window.\n"
           "\n"
           "Exit status: 0 when the chart was drawn; 1 when it failed (\"nomogram: MESSAGE\" on\n"
           "standard error, the output holding what was drawn until then) or the output could\n"
           "not be written; 2 for a usage error, with nothing written.\n";
}

std::string versionText() {
    // The literals are joined at compile time, so NOMOGRAM_VERSION must be defined as a string
    // literal.
    return "nomogram " NOMOGRAM_VERSION "\n";
}

} // namespace nomogram
