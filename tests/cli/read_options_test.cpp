/*
 * Checks how the arguments of the read command turn into a request, a usage error, help or
 * version. Each test sends literal arguments through one small wrapper and asks the returned
 * variant which alternative it holds. The pointers from get_if point into that variant, so it
 * stays in a named local while they are used.
 */
#include "cli/read_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nomogram {
namespace {

ReadCommand parseRead(const std::vector<std::string_view>& args) {
    return parseReadArguments(args);
}

TEST(ReadOptions, ReadsTheChartTheTwoValuesAndTheFieldsInAnyOrder) {
    const ReadCommand command = parseRead(
        {"--right=-2.5", "--yDisp", "-300", "SUNRISESET", "--left", "40", "--mRvalue=20"});
    const auto* request = std::get_if<ReadRequest>(&command);
    ASSERT_NE(request, nullptr) << std::get<UsageError>(command).message;
    // The argument was SUNRISESET: a chart is found whatever the case of its letters, and the
    // entry keeps its own spelling.
    EXPECT_EQ(request->click.chart->controlName, "sunRiseSet");
    EXPECT_EQ(request->left, 40);
    EXPECT_EQ(request->right, -2.5L);
    EXPECT_EQ(request->click.field(Field::yDisp), "-300");
    EXPECT_EQ(request->click.field(Field::mRvalue), "20");
    // Not among the arguments, so the field keeps its initial text.
    EXPECT_EQ(request->click.field(Field::bValue), "150");
    // Given twice, the last value counts, as with every option.
    EXPECT_EQ(
        std::get<ReadRequest>(parseRead({"hdial", "--left", "1", "--right", "2", "--left", "3"}))
            .left,
        3);
}

TEST(ReadOptions, UsageErrorsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> args;
        std::string message;
    };
    // The middle of the message for a bad number; the quoted option goes before it and the quoted
    // value after it.
    const std::string number = " takes a decimal number such as 40, 3.5 or -2, not ";
    const std::string both = "a reading needs a value on each outer scale";
    const std::vector<Case> cases{
        {{"hdial", "--left", "40"}, both},
        {{"hdial", "--right", "3"}, both},
        {{"hdial"}, both},
        {{"--left", "40", "--right", "3"}, "which chart?"},
        {{"nosuch", "--left", "40", "--right", "3"}, "unknown chart \"nosuch\""},
        {{"hdial", "--left", "3x", "--right", "3"}, "option \"--left\"" + number + "\"3x\""},
        {{"hdial", "--left", "40", "--right=nan"}, "option \"--right\"" + number + "\"nan\""},
        {{"hdial", "--left", "40,5", "--right", "3"}, "option \"--left\"" + number + "\"40,5\""},
        {{"hdial", "--left", "", "--right", "3"}, "option \"--left\"" + number + "\"\""},
        {{"hdial", "--left", "40", "--right"}, "option \"--right\" needs a value"},
        // The options of render are not those of read.
        {{"hdial", "--left", "40", "--right", "3", "-o", "x"}, "unknown option \"-o\""},
        {{"hdial", "--isopleth", "40,3"}, "unknown option \"--isopleth\""},
        // The first error is told.
        {{"hdial", "--left", "a", "--right", "b"}, "option \"--left\"" + number + "\"a\""},
    };
    // A case may give just the beginning of its message, as starts_with is the test. The ASSERT
    // ends the whole test at the first case without an error, before the null pointer is read.
    for (const Case& c : cases) {
        const ReadCommand command = parseRead(c.args);
        const auto* error = std::get_if<UsageError>(&command);
        ASSERT_NE(error, nullptr) << c.message;
        EXPECT_TRUE(error->message.starts_with(c.message)) << error->message;
    }
}

TEST(ReadOptions, HelpAndVersionWinOverErrors) {
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parseRead({"nosuch", "--left", "x", "--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(parseRead({"--version"})));
}

} // namespace
} // namespace nomogram
