/*
 * Checks how the arguments of the table command become a chart, a sweep that holds one value on an
 * outer scale, a format and an output path. Parsed commands go through request(), which hands out
 * the request or throws on a usage error, while the error tests read the message from the variant.
 * The rules for formats differ from those of render: an extension that names no format gives text
 * instead of an error, and one that names a chart format is refused unless --format is given.
 */
#include "cli/table_options.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace nomogram {
namespace {

TableCommand parseTable(const std::vector<std::string_view>& args) {
    return parseTableArguments(args);
}

const TableRequest& request(const TableCommand& command) {
    // The result refers into the command passed in, which must live as long as the result is used.
    // The exception makes the test fail with the parser's own message.
    if (const auto* error = std::get_if<UsageError>(&command)) {
        throw std::runtime_error("usage error: " + error->message);
    }
    return std::get<TableRequest>(command);
}

TEST(TableOptions, ReadsTheHeldValueTheGraduationsTheFieldsAndTheOutput) {
    const TableCommand defaults = parseTable({"HDIAL", "--left", "40"});
    // The defaults when just a chart and a held value are given: labelled graduations, text,
    // standard output and the initial fields.
    const TableRequest& plain = request(defaults);
    EXPECT_EQ(plain.click.chart->controlName, "hdial");
    EXPECT_EQ(plain.sweep.held, ScaleRole::Left);
    EXPECT_EQ(plain.sweep.value, 40);
    EXPECT_EQ(plain.sweep.graduations, SweptGraduations::Labelled);
    EXPECT_EQ(plain.format, TableFormat::Text);
    EXPECT_FALSE(plain.outputPath);
    EXPECT_EQ(plain.click.field(Field::yDisp), "-150");

    const TableCommand all = parseTable({"--every", "--right=-2.5", "sunRiseSet", "--yDisp", "-300",
                                         "-o", "out/table.json", "--bValue=120"});
    // Everything is given here, with the chart in the middle, to show that the order does not
    // matter. The negative number follows an equals sign, and the json format comes from the file
    // name alone.
    const TableRequest& r = request(all);
    EXPECT_EQ(r.click.chart->controlName, "sunRiseSet");
    EXPECT_EQ(r.sweep.held, ScaleRole::Right);
    EXPECT_EQ(r.sweep.value, -2.5L);
    EXPECT_EQ(r.sweep.graduations, SweptGraduations::Every);
    EXPECT_EQ(r.click.field(Field::yDisp), "-300");
    EXPECT_EQ(r.click.field(Field::bValue), "120");
    EXPECT_EQ(r.outputPath, "out/table.json");
    EXPECT_EQ(r.format, TableFormat::Json);
}

TEST(TableOptions, FormatComesFromTheOptionElseTheExtensionElseText) {
    // The extension .txt names the text format, but .text and .dat name none and give text by
    // default. That is why t.text goes with --format csv here, while t.txt with csv is a usage
    // error in the next test. The .csv in a.csv/table belongs to the folder and does not count.
    const struct {
        std::vector<std::string_view> args;
        TableFormat format;
    } cases[] = {
        {{"hdial", "--left", "40", "--format", "CSV"}, TableFormat::Csv},
        {{"hdial", "--left", "40", "--format=json"}, TableFormat::Json},
        {{"hdial", "--left", "40", "-o", "t.CSV"}, TableFormat::Csv},
        {{"hdial", "--left", "40", "-o", "t.json"}, TableFormat::Json},
        {{"hdial", "--left", "40", "-o", "t.TXT"}, TableFormat::Text},
        {{"hdial", "--left", "40", "-o", "t.text"}, TableFormat::Text},
        {{"hdial", "--left", "40", "-o", "t.dat"}, TableFormat::Text},
        {{"hdial", "--left", "40", "-o", "a.csv/table"}, TableFormat::Text},
        {{"hdial", "--left", "40", "-o", "t.text", "--format", "csv"}, TableFormat::Csv},
        // Asked for in so many words, a table may go to any file, as render's ops may.
        {{"hdial", "--left", "40", "-o", "t.png", "--format", "json"}, TableFormat::Json},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(request(parseTable(c.args)).format, c.format) << c.args.back();
    }
}

TEST(TableOptions, UsageErrorsSayWhatIsWrong) {
    const std::string number = " takes a decimal number such as 40, 3.5 or -2, not ";
    // One value must be held, neither none nor two, since the other scale is the one swept. A
    // number is read to its end: 4O, with a letter for the zero, is refused and not taken as 4.
    // The options for isopleths and fans belong to render and are unknown here.
    const struct {
        std::vector<std::string_view> args;
        std::string message;
    } cases[] = {
        {{"hdial"}, "a table holds a value on one outer scale: give --left L or --right R"},
        {{"hdial", "--every"}, "a table holds a value on one outer scale"},
        {{"hdial", "--left", "40", "--right", "3"},
         "a table holds one value and sweeps the other scale: give --left L or --right R, not "
         "both"},
        {{"--left", "40"}, "which chart?"},
        {{"hdial", "--left", "4O"}, "option \"--left\"" + number + "\"4O\""},
        {{"hdial", "--right", "nan"}, "option \"--right\"" + number + "\"nan\""},
        {{"hdial", "--left", "40", "--every=yes"}, "option \"--every\" takes no value"},
        {{"hdial", "--left", "40", "--format", "xml"},
         "unknown table format \"xml\" (text, csv or json)"},
        {{"hdial", "--left", "40", "--format", "png"}, "unknown table format \"png\""},
        {{"hdial", "--left", "40", "-o", ""}, "option \"-o\" needs a file name"},
        {{"hdial", "--left", "40", "-o", "y.png"},
         "\"y.png\" names the chart format png, not a table format: name it .txt, .csv or .json, "
         "or give --format"},
        {{"hdial", "--left", "40", "-o", "y.PDF"}, "\"y.PDF\" names the chart format pdf"},
        {{"hdial", "--left", "40", "-o", "y.ops"}, "\"y.ops\" names the chart format ops"},
        {{"hdial", "--left", "40", "--format", "csv", "-o", "t.txt"},
         "--format csv contradicts the extension of \"t.txt\", which names text"},
        {{"hdial", "--left", "40", "--format", "text", "-o", "t.json"},
         "--format text contradicts the extension of \"t.json\", which names json"},
        {{"hdial", "--left", "40", "--isopleth", "40,3"}, "unknown option \"--isopleth\""},
        {{"hdial", "--left", "40", "--fan-left", "40"}, "unknown option \"--fan-left\""},
    };
    // Most cases give the whole message and some its beginning; starts_with accepts both.
    for (const auto& c : cases) {
        const TableCommand command = parseTable(c.args);
        const auto* error = std::get_if<UsageError>(&command);
        ASSERT_NE(error, nullptr) << c.message;
        EXPECT_TRUE(error->message.starts_with(c.message)) << error->message;
    }
    // Help wins even though --every=1, which comes first, is an error by itself.
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parseTable({"--every=1", "--help"})));
}

} // namespace
} // namespace nomogram
