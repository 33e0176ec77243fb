/*
 * Checks which command-line arguments the window accepts: the result is empty when all are options
 * of the toolkit, and otherwise the message for one that is not.
 */
#include "cli/window_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nomogram {
namespace {

TEST(WindowArguments, OnlyTheToolkitsOwnOptionsAreTheWindows) {
    // One or two dashes may begin an option, but not three. A value follows as the next argument
    // or after an equals sign. As -reverse takes no value, the chart.png after it is judged by
    // itself and refused.
    const struct {
        std::vector<std::string_view> args;
        std::optional<std::string> error;
    } cases[] = {
        {{}, std::nullopt},
        {{"-style", "Fusion", "--reverse", "-platform", "xcb", "-stylesheet=a.qss"}, std::nullopt},
        {{"-qwindowgeometry", "800x600", "--display", ":1", "-qmljsdebugger=port:1"}, std::nullopt},
        {{"-x"}, "unknown option \"-x\""},
        {{"--"}, "unknown option \"--\""},
        {{"-"}, "unknown option \"-\""},
        {{"---style", "Fusion"}, "unknown option \"---style\""},
        {{"-reverse", "chart.png"}, "unknown option \"chart.png\""},
        {{"-style"}, "option \"-style\" needs a value"},
        {{"--help=1"}, "option \"--help\" takes no value"},
        {{"-reverse", "--version=x"}, "option \"--version\" takes no value"},
        // The value of an option is taken whatever it reads like.
        {{"-style", "--help=1"}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windowArgumentsError(c.args), c.error) << (c.error ? *c.error : "");
    }
}

} // namespace
} // namespace nomogram
