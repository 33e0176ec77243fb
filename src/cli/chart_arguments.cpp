/*
 * Turns the arguments of a chart-drawing command into a choice of chart, a request for help or the
 * version, or a usage error. One pass over the arguments collects the chart's name and the field
 * texts and hands the command's own options to its callback as they come. After the pass the name
 * is resolved, directly or as an address, and the fields are laid over the address's own. An
 * address's edge is tried last, on the click as finally filled in. The small text helpers here
 * also serve other argument readers.
 */
#include "cli/chart_arguments.h"

#include "charts/chart_registry.h"
#include "cli/window_arguments.h"
#include "click/marked_run.h"
#include "text/text_escaping.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace nomogram {
namespace {

// An option's value given as "--name=value" or as the next argument.
struct OptionValue {
    std::optional<std::string_view> value;
    bool tookNext = false;
};

// Splits at the first equals sign, so "--mRvalue=a=b" gives "a=b" and "--mRvalue=" gives an empty
// text, which still counts as a value. The next argument is taken even when it starts with a dash,
// so "--mRvalue -2" works.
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
        if (name == "--" + std::string(fieldName(field))) {
            return field;
        }
    }
    return std::nullopt;
}

// Why an address's edge cannot be laid on the chart its click draws; nothing when it can, or
// when the chart itself fails, which the command then reports as it reports any chart's failure.
std::optional<std::string> edgeOffChart(const ChartClick& click, const EdgeValues& edge) {
    const MarkedRun run = runMarked(*click.chart, click.fieldTexts);
    if (run.failure) {
        return std::nullopt;
    }
    const IsoplethValues values = isoplethValues(edge);
    const ReadingOutcome outcome =
        readMarks(run.marks, click.chart->relation, run.vars, values.left, values.right);
    if (const auto* failure = std::get_if<ReadingFailure>(&outcome)) {
        return "the address's edge " + quotedText(edge.left + "," + edge.right) +
               " does not lie across the chart: " + failure->message;
    }
    return std::nullopt;
}

} // namespace

std::string formatContradiction(std::string_view given, std::string_view path,
                                std::string_view named) {
    return "--format " + std::string(given) + " contradicts the extension of " + quotedText(path) +
           ", which names " + std::string(named);
}

// "-" clears a path set by an earlier option, so the last of several output options decides.
std::optional<std::string> readOutputPath(std::string_view name, std::string_view value,
                                          std::optional<std::string>& path) {
    if (value.empty()) {
        return "option " + quotedText(name) + " needs a file name";
    }
    if (value == "-") {
        path.reset();
    } else {
        path = std::string(value);
    }
    return std::nullopt;
}

std::string addressProblems(const std::vector<std::string>& problems) {
    std::string text = "bad address: ";
    for (std::size_t i = 0; i < problems.size(); ++i) {
        text += (i == 0 ? "" : "; ") + problems[i];
    }
    return text;
}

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

ChartArguments parseChartArguments(std::span<const std::string_view> args,
                                   std::span<const std::string_view> optionNames,
                                   const OptionReader& readOption,
                                   std::span<const std::string_view> flagNames) {
    std::optional<std::string_view> chartName;
    std::vector<std::pair<Field, std::string>> fields;
    std::optional<std::string> error;
    bool help = false;
    bool version = false;
    // Accepts an empty message too, so the callback's result can be passed in as it is: nothing
    // leaves `error` unset, and a later message can still become the first.
    const auto fail = [&error](std::optional<std::string> message) {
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
        if (auto flagError = flagValueError(arg)) {
            fail(std::move(flagError));
            continue;
        }
        // A lone "-" and an empty argument are too short to be options and count as a chart name.
        if (arg.size() < 2 || arg.front() != '-') {
            if (chartName) {
                fail("one chart at a time: " + quotedText(*chartName) + " and " + quotedText(arg));
            }
            chartName = arg;
            continue;
        }
        const std::string_view name = arg.substr(0, arg.find('='));
        // Flags are settled before a value is looked for, so the argument after a flag is left to
        // be read on its own.
        if (std::find(flagNames.begin(), flagNames.end(), name) != flagNames.end()) {
            if (name != arg) {
                fail("option " + quotedText(name) + " takes no value");
            } else {
                fail(readOption(name, {}));
            }
            continue;
        }
        const OptionValue option = valueOf(arg, args.subspan(i + 1));
        const auto fieldTarget = fieldOption(name);
        if (!fieldTarget &&
            std::find(optionNames.begin(), optionNames.end(), name) == optionNames.end()) {
            fail("unknown option " + quotedText(name));
            continue;
        }
        if (!option.value) {
            fail("option " + quotedText(name) + " needs a value");
            continue;
        }
        // The next argument is skipped only once the option is known to take it. From here on its
        // text is not examined as an option, so "--mRvalue --help" puts "--help" in the field.
        if (option.tookNext) {
            ++i;
        }
        if (fieldTarget) {
            // The chart is not known yet, so the texts wait here in the order given.
            fields.emplace_back(*fieldTarget, std::string(*option.value));
        } else {
            fail(readOption(name, *option.value));
        }
    }

    // Tested after the whole pass, so a bad option before or after --help does not hide the help.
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
    std::optional<Address> address;
    if (looksLikeAddress(*chartName)) {
        AddressReading reading = readAddress(*chartName);
        // Checked before `address` is filled, so a chart and fields from a faulty address are not
        // used.
        if (!reading.problems.empty()) {
            return UsageError{addressProblems(reading.problems)};
        }
        address = std::move(reading.address);
    }
    const ChartEntry* chart = address ? address->chart : findChart(*chartName);
    if (chart == nullptr) {
        return UsageError{"unknown chart " + quotedText(*chartName) +
                          "; the charts are: " + chartNames(", ")};
    }
    ChartChoice choice{ChartClick(*chart), address ? address->edge : std::nullopt};
    if (address) {
        choice.click.fieldTexts = address->fields;
    }
    // Applied after the address's fields, which would otherwise overwrite them: for
    // "hdial&mRvalue=40" with --mRvalue 50, the field ends as 50.
    for (auto& [field, text] : fields) {
        choice.click.setField(field, std::move(text));
    }
    // Must follow the overrides, since the edge is tested against a run of the chart with these
    // final texts.
    if (choice.edge) {
        if (auto problem = edgeOffChart(choice.click, *choice.edge)) {
            return UsageError{std::move(*problem)};
        }
    }
    return choice;
}

} // namespace nomogram
