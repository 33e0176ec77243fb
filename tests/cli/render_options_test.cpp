/*
 * Checks how the arguments of the render command become a chart with its field texts, an output
 * path, a format and the straight edges to lay, or else a usage error, help or version. Most tests
 * parse literal arguments and unwrap the result with request(), which turns a usage error into an
 * exception; the error tests look into the variant themselves. The last test holds the help text
 * against the lists of charts and formats, so that an entry added to a list must also appear in
 * the help.
 */
#include "cli/help_text.h"
#include "cli/render_options.h"
#include "output/table_format.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace nomogram {
namespace {

RenderCommand parseRender(const std::vector<std::string_view>& args) {
    return parseRenderArguments(args);
}

// The request the arguments make; the test fails (by the exception) when they make none.
const RenderRequest& request(const RenderCommand& command) {
    // The reference returned points into the command passed in. A caller that keeps it must keep
    // the command in a named variable; a temporary command lasts just to the end of the full
    // expression. Help or version makes std::get throw too, so neither can pass for a request.
    if (const auto* error = std::get_if<UsageError>(&command)) {
        throw std::runtime_error("usage error: " + error->message);
    }
    return std::get<RenderRequest>(command);
}

TEST(RenderOptions, DefaultsAreTheInitialFieldsAndOpsOnStandardOutput) {
    const RenderCommand command = parseRender({"testType1"});
    const RenderRequest& r = request(command);
    EXPECT_EQ(r.click.chart->controlName, "testType1");
    EXPECT_EQ(r.click.field(Field::mRvalue), "10");
    EXPECT_EQ(r.click.field(Field::bValue), "150");
    EXPECT_EQ(r.click.field(Field::yDisp), "-150");
    EXPECT_EQ(r.click.field(Field::vAngle), "60");
    EXPECT_EQ(r.format, ChartFormat::Ops);
    // No path stands for standard output.
    EXPECT_FALSE(r.outputPath);
}

TEST(RenderOptions, ReadsChartFieldsAndOutputInAnyOrder) {
    // A field's text may begin with a dash, and may be empty.
    const RenderCommand command =
        parseRender({"--yDisp", "-7", "HDIAL3", "--mRvalue=abc", "--bValue", "", "--vAngle=-$1F",
                     "-o", "out/chart.svg"});
    // The argument after a field option is its text, whatever it looks like, so -7 is not read as
    // an option. The texts are kept as typed: abc and -$1F come through without a check that they
    // are numbers.
    const RenderRequest& r = request(command);
    EXPECT_EQ(r.click.chart->controlName, "hdial3");
    EXPECT_EQ(r.click.field(Field::yDisp), "-7");
    EXPECT_EQ(r.click.field(Field::mRvalue), "abc");
    EXPECT_EQ(r.click.field(Field::bValue), "");
    EXPECT_EQ(r.click.field(Field::vAngle), "-$1F");
    EXPECT_EQ(r.outputPath, "out/chart.svg");
    // No --format was given, so the extension .svg decided.
    EXPECT_EQ(r.format, ChartFormat::Svg);
}

TEST(RenderOptions, FormatComesFromTheOptionElseTheExtension) {
    struct Case {
        std::vector<std::string_view> args;
        ChartFormat format;
    };
    // The extension counts in either case. A dot in a folder name, as in a.b/chart, or at the
    // start of the file name, as in .chart, begins no extension, and the format is then ops. With
    // --format given, an extension that names no format, as in chart.txt, does no harm.
    const std::vector<Case> cases{
        {{"hdial", "-o", "chart.png"}, ChartFormat::Png},
        {{"hdial", "-o", "CHART.PDF"}, ChartFormat::Pdf},
        {{"hdial", "--output", "a.b/chart"}, ChartFormat::Ops},
        {{"hdial", "-o", "chart.ops"}, ChartFormat::Ops},
        {{"hdial", "-o", ".chart"}, ChartFormat::Ops},
        {{"hdial", "--format=PDF"}, ChartFormat::Pdf},
        {{"hdial", "-o", "chart.txt", "--format", "ops"}, ChartFormat::Ops},
        {{"hdial", "-o", "chart", "--format", "png"}, ChartFormat::Png},
        {{"hdial", "-o", "chart.PNG", "--format", "png"}, ChartFormat::Png},
        {{"hdial", "-o", "-", "--format", "svg"}, ChartFormat::Svg},
        {{"hdial", "-o", "-"}, ChartFormat::Ops},
    };
    for (const Case& c : cases) {
        // The parsed command is a temporary, but it lives until this whole expression ends, so
        // reading the format through the reference is valid. The last argument tells the cases
        // apart in a failure.
        EXPECT_EQ(request(parseRender(c.args)).format, c.format) << c.args.back();
    }
}

TEST(RenderOptions, ADashIsStandardOutput) {
    EXPECT_EQ(request(parseRender({"hdial", "-o", "-"})).outputPath, std::nullopt);
    // The last -o counts: the dash takes back the file named before it, leaving no path at all.
    EXPECT_EQ(request(parseRender({"hdial", "-o", "a.svg", "-o", "-"})).outputPath, std::nullopt);
    // A file of that name is written as ./-
    EXPECT_EQ(request(parseRender({"hdial", "-o", "./-"})).outputPath, "./-");
}

TEST(RenderOptions, UsageErrorsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> args;
        std::string message;
    };
    // Option names keep their case, unlike chart names: --mrvalue is unknown though HDIAL3 is
    // found. An extension that names one format and a --format that names another are refused in
    // whichever order they come. An equals sign counts as giving a value even with nothing after
    // it, so --version= is an error.
    const std::vector<Case> cases{
        {{}, "which chart? One of: hdial, vdial"},
        {{"nosuch"}, "unknown chart \"nosuch\"; the charts are: hdial, vdial"},
        {{"hdial", "vdial"}, "one chart at a time"},
        {{"hdial", "--bogus"}, "unknown option \"--bogus\""},
        {{"hdial", "--mrvalue", "1"}, "unknown option \"--mrvalue\""},
        {{"hdial", "--yDisp"}, "option \"--yDisp\" needs a value"},
        {{"hdial", "-o"}, "option \"-o\" needs a value"},
        {{"hdial", "-o", ""}, "option \"-o\" needs a file name"},
        {{"hdial", "--format", "jpg"}, "unknown format \"jpg\""},
        {{"hdial", "-o", "chart.jpg"}, "cannot tell the format of \"chart.jpg\""},
        {{"hdial", "-o", "table.csv"},
         "cannot tell the format of \"table.csv\" from its extension: name it .ops, .png, .svg "
         "or .pdf, or give --format"},
        {{"hdial", "--isopleth"}, "option \"--isopleth\" needs a value"},
        {{"hdial", "--left", "40"}, "unknown option \"--left\""},
        {{"hdial", "-o", "chart.png", "--format", "svg"},
         "--format svg contradicts the extension of \"chart.png\", which names png"},
        {{"hdial", "--format", "ops", "-o", "y.PDF"},
         "--format ops contradicts the extension of \"y.PDF\", which names pdf"},
        {{"hdial", "--help=1"}, "option \"--help\" takes no value"},
        {{"hdial", "-h=yes"}, "option \"-h\" takes no value"},
        {{"hdial", "--version="}, "option \"--version\" takes no value"},
    };
    // The expected text is the beginning of the message, which lets a case leave out a long tail
    // such as the list of charts.
    for (const Case& c : cases) {
        const RenderCommand command = parseRender(c.args);
        const auto* error = std::get_if<UsageError>(&command);
        ASSERT_NE(error, nullptr) << c.message;
        EXPECT_TRUE(error->message.starts_with(c.message)) << error->message;
    }
}

TEST(RenderOptions, IsoplethsAreKeptInTheOrderGiven) {
    EXPECT_TRUE(request(parseRender({"hdial"})).edges.isopleths.empty());
    const RenderCommand command =
        parseRender({"hdial", "--isopleth", "40,3", "--isopleth=-2.5,.5", "--isopleth", "+1,007"});
    // A reference into command, which therefore has to outlive it.
    const std::vector<IsoplethValues>& isopleths = request(command).edges.isopleths;
    ASSERT_EQ(isopleths.size(), 3U);
    // The three spellings cover what a number may look like: 40,3 is plain, -2.5,.5 has a sign and
    // no digit before the point, and +1,007 has a plus and leading zeros and gives 1 and 7. The
    // fractions are exact in binary, so they can be compared for equality.
    EXPECT_EQ(isopleths[0].left, 40);
    EXPECT_EQ(isopleths[0].right, 3);
    EXPECT_EQ(isopleths[1].left, -2.5L);
    EXPECT_EQ(isopleths[1].right, 0.5L);
    EXPECT_EQ(isopleths[2].left, 1);
    EXPECT_EQ(isopleths[2].right, 7);
}

TEST(RenderOptions, AFanHoldsOneValueAndTakesEveryGraduationOnlyWhenAsked) {
    // With neither fan option the optional is empty, which is how a chart without a fan is told
    // from one with a fan held at 0.
    EXPECT_FALSE(request(parseRender({"hdial"})).edges.fan);
    const RenderCommand left = parseRender({"hdial", "--fan-left", "40"});
    ASSERT_TRUE(request(left).edges.fan);
    EXPECT_EQ(request(left).edges.fan->held, ScaleRole::Left);
    EXPECT_EQ(request(left).edges.fan->value, 40);
    EXPECT_EQ(request(left).edges.fan->graduations, SweptGraduations::Labelled);
    const RenderCommand right =
        parseRender({"--every", "hdial", "--fan-right=2.5", "-o", "fan.pdf"});
    ASSERT_TRUE(request(right).edges.fan);
    EXPECT_EQ(request(right).edges.fan->held, ScaleRole::Right);
    EXPECT_EQ(request(right).edges.fan->value, 2.5L);
    EXPECT_EQ(request(right).edges.fan->graduations, SweptGraduations::Every);

    const struct {
        std::vector<std::string_view> args;
        std::string message;
    } errors[] = {
        {{"hdial", "--fan-left", "40", "--fan-right", "3"},
         "one fan at a time: give --fan-left L or --fan-right R, not both"},
        {{"hdial", "--every"},
         "option \"--every\" widens a fan: give --fan-left L or --fan-right R"},
        {{"hdial", "--fan-left", "40°"},
         "option \"--fan-left\" takes a decimal number such as 40, 3.5 or -2, not \"40°\""},
        {{"hdial", "--fan-right"}, "option \"--fan-right\" needs a value"},
        {{"hdial", "--fan-left", "40", "--every=no"}, "option \"--every\" takes no value"},
    };
    // These messages are compared whole, not by their beginning, so any change of wording shows
    // here.
    for (const auto& e : errors) {
        const RenderCommand command = parseRender(e.args);
        const auto* error = std::get_if<UsageError>(&command);
        ASSERT_NE(error, nullptr) << e.message;
        EXPECT_EQ(error->message, e.message);
    }
}

TEST(RenderOptions, AnIsoplethIsTwoDecimalNumbers) {
    // Each value breaks the form in one way: a number missing on either side, a third number,
    // another separator, a space, a stray letter, or nan and inf, which are not decimal numbers.
    // In 40.3 the point makes a single number, so the second is missing.
    for (const std::string_view value : {"40", "40,", ",3", "40,3,1", "40;3", "40 3", "40, 3",
                                         "4x,3", "40,nan", "inf,3", "40.3", ""}) {
        const RenderCommand command = parseRender({"hdial", "--isopleth", value});
        const auto* error = std::get_if<UsageError>(&command);
        ASSERT_NE(error, nullptr) << value;
        // One message serves all of them and quotes the whole value, not the half that could not
        // be read.
        EXPECT_EQ(error->message, "option \"--isopleth\" takes two decimal numbers L,R such as "
                                  "40,3.5, not \"" +
                                      std::string(value) + "\"");
    }
}

TEST(RenderOptions, AnUnknownChartListsEveryChart) {
    const RenderCommand command = parseRender({"nosuch"});
    // Were the result anything but a usage error, std::get would throw and the test would fail.
    const std::string& message = std::get<UsageError>(command).message;
    for (const ChartEntry& chart : allCharts()) {
        EXPECT_NE(message.find(chart.controlName), std::string::npos) << chart.controlName;
    }
}

TEST(RenderOptions, HelpAndVersionWinOverErrors) {
    // The unknown chart and the unknown option come before -h, so an error must not end the search
    // for help.
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parseRender({"nosuch", "--bogus", "-h"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parseRender({"--help"})));
    // The -o lacks its value, yet version wins.
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(parseRender({"--version", "-o"})));
    // A field's text is a text, even when it reads like an option.
    EXPECT_EQ(request(parseRender({"hdial", "--mRvalue", "--help"})).click.field(Field::mRvalue),
              "--help");
}

TEST(RenderOptions, HelpNamesEveryChartBothCommandsAndTheScale) {
    const std::string help = helpText();
    // Each text is looked for on its own, so the help may be laid out anew as long as these
    // phrases stay unbroken by a line end.
    for (const char* usage :
         {"nomogram render CHART|ADDRESS", "nomogram read CHART --left L --right R",
          "nomogram read ADDRESS [--left L] [--right R]",
          "nomogram table CHART|ADDRESS (--left L | --right R)", "--isopleth L,R", "--left L",
          "--right R", "--fan-left L", "--fan-right R", "--every", "text, csv or json"}) {
        EXPECT_NE(help.find(usage), std::string::npos) << usage;
    }
    for (const ChartEntry& chart : allCharts()) {
        EXPECT_NE(help.find(chart.controlName), std::string::npos) << chart.controlName;
    }
    EXPECT_NE(help.find("--yDisp TEXT"), std::string::npos);
    EXPECT_NE(help.find("(default -150)"), std::string::npos);
    EXPECT_NE(help.find("1 pixel = 0.25 mm"), std::string::npos);
    // Every format, with the extension that names it.
    for (const ChartFormatEntry& format : chartFormats()) {
        // The line break, the two spaces and the space after the name make sure that the format
        // has a line of its own in a list; a mention within a sentence would not match.
        EXPECT_NE(help.find("\n  " + std::string(format.name) + " "), std::string::npos);
    }
    for (const TableFormatEntry& format : tableFormats()) {
        EXPECT_NE(help.find("\n  " + std::string(format.name) + " "), std::string::npos);
    }
    EXPECT_NE(help.find("(.ops, .png, .svg or .pdf)"), std::string::npos);
    EXPECT_NE(help.find("(.txt, .csv or .json)"), std::string::npos);
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // The size is in bytes, so a character outside ASCII counts more than once towards the 80.
        EXPECT_LE(line.size(), 80U) << line;
    }
    // NOMOGRAM_VERSION has to be a string literal, since it is joined to its neighbours by the
    // compiler.
    EXPECT_EQ(versionText(), "nomogram " NOMOGRAM_VERSION "\n");
}

} // namespace
} // namespace nomogram
