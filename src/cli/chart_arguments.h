#pragma once

#include "click/chart_click.h"
#include "frontend/address.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace nomogram {

struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    std::string message;
};

// Takes one of a command's own options with its value; the usage error when the value is wrong.
using OptionReader =
    std::function<std::optional<std::string>(std::string_view name, std::string_view value)>;

// The chart a command draws with its fields, and the straight edge an address laid over it.
struct ChartChoice {
    ChartClick click;
    std::optional<EdgeValues> edge;
};

using ChartArguments = std::variant<ChartChoice, ShowHelp, ShowVersion, UsageError>;

// Reads the arguments of a command that draws a chart: the chart's name or an address
// (looksLikeAddress: "hdial&mRvalue=40&edge=40,3"), the four field options (--mRvalue TEXT ...),
// -h/--help, --version and the command's own options, each of which takes a value, as
// "--name value" or "--name=value", and goes to `readOption`; the command's flags, which take
// none, go to `readOption` with an empty value. The field options override an address's fields.
// An address with any problem is a usage error that names them, and so is one whose edge does
// not lie across the chart's two outer scales (the chart is run, drawing nothing, to tell). The
// click the chart and fields make; help and version win over any error, and the first error
// over the others.
ChartArguments parseChartArguments(std::span<const std::string_view> args,
                                   std::span<const std::string_view> optionNames,
                                   const OptionReader& readOption,
                                   std::span<const std::string_view> flagNames = {});

// A command's own outcome when its arguments ask for help or the version, or are wrong; nothing
// when they make a chart's choice.
template <typename Command> std::optional<Command> unlessClick(ChartArguments& parsed) {
    return std::visit(
        [](auto& outcome) -> std::optional<Command> {
            if constexpr (std::is_same_v<std::decay_t<decltype(outcome)>, ChartChoice>) {
                return std::nullopt;
            } else {
                return Command{std::move(outcome)};
            }
        },
        parsed);
}

// The usage error of an address with problems: "bad address: " and every problem, so that one
// run shows them all.
std::string addressProblems(const std::vector<std::string>& problems);

// The chart names, in the order of the buttons, separated by `separator`.
std::string chartNames(std::string_view separator);

// The usage error of a --format that names another format than the output file's extension.
std::string formatContradiction(std::string_view given, std::string_view path,
                                std::string_view named);

// Takes the value of -o or --output (`name`): the file to write, or nothing for standard output
// ("-", as in most tools). The usage error of an empty one.
std::optional<std::string> readOutputPath(std::string_view name, std::string_view value,
                                          std::optional<std::string>& path);

} // namespace nomogram
