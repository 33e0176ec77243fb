/*
 * Reads the arguments of the read command into a chart and its two outer values, leaving the
 * common part to parseChartArguments and filling gaps from an address's edge.
 */
#include "cli/read_options.h"

#include "cli/decimal_number.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace nomogram {

ReadCommand parseReadArguments(std::span<const std::string_view> args) {
    constexpr std::array<std::string_view, 2> kReadOptions{"--left", "--right"};
    std::optional<Extended> left;
    std::optional<Extended> right;
    const auto readOption = [&](std::string_view name,
                                std::string_view value) -> std::optional<std::string> {
        // The conditional names the variable itself, so the number lands in left or right.
        return readDecimalOption(name, value, name == "--left" ? left : right);
    };
    ChartArguments parsed = parseChartArguments(args, kReadOptions, readOption);
    // Returned before the values are checked, so help needs neither --left nor --right.
    if (auto other = unlessClick<ReadCommand>(parsed)) {
        return std::move(*other);
    }
    ChartChoice& choice = std::get<ChartChoice>(parsed);
    // --left and --right override the values of an address's edge.
    if (choice.edge) {
        // The edge fills only what is missing: an edge of 40 and 3 with --left 50 gives 50 and 3.
        const IsoplethValues edge = isoplethValues(*choice.edge);
        left = left.value_or(edge.left);
        right = right.value_or(edge.right);
    }
    if (!left || !right) {
        return UsageError{"a reading needs a value on each outer scale: give --left L and "
                          "--right R, or an address with an edge"};
    }
    return ReadRequest{std::move(choice.click), *left, *right};
}

} // namespace nomogram
