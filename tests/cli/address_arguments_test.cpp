/*
 * Checks how the render, read and table parsers and the window's argument check treat an address
 * given where a chart's name would stand. Each parser returns a variant, so a test asks for the
 * alternative it expects with std::get_if or std::holds_alternative and looks at the UsageError
 * otherwise. The window's check returns an optional message instead, empty when the arguments are
 * accepted. The tests only parse: no chart is drawn and no file is written.
 */
#include "cli/read_options.h"
#include "cli/render_options.h"
#include "cli/table_options.h"
#include "cli/window_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace nomogram {
namespace {

// An address in place of the chart's name: its chart and fields, its edge the first isopleth;
// field options beside it override its fields, --isopleth adds edges after its own.
TEST(AddressArguments, RenderTakesTheAddressesChartFieldsAndEdge) {
    const std::vector<std::string_view> args{"hdial&mRvalue=40&yDisp=-100&edge=40,3",
                                             "--yDisp",
                                             "-120",
                                             "--isopleth",
                                             "30,2",
                                             "-o",
                                             "x.png"};
    const RenderCommand command = parseRenderArguments(args);
    const auto* request = std::get_if<RenderRequest>(&command);
    // The streamed std::get runs only when the assertion fails. On a valid request it would throw,
    // because the variant then holds no UsageError.
    ASSERT_NE(request, nullptr) << std::get<UsageError>(command).message;
    EXPECT_EQ(request->click.chart->controlName, "hdial");
    EXPECT_EQ(request->click.field(Field::mRvalue), "40");
    // The address says -100 and the option beside it says -120; the option wins.
    EXPECT_EQ(request->click.field(Field::yDisp), "-120");
    // Neither the address nor an option names bValue, so 150 is the text the chart itself starts
    // with.
    EXPECT_EQ(request->click.field(Field::bValue), "150");
    ASSERT_EQ(request->edges.isopleths.size(), 2U);
    EXPECT_EQ(request->edges.isopleths[0].left, 40);
    EXPECT_EQ(request->edges.isopleths[0].right, 3);
    EXPECT_EQ(request->edges.isopleths[1].left, 30);
    // No --format is given: the format follows from the extension of x.png.
    EXPECT_EQ(request->format, ChartFormat::Png);
}

// The rows cover the edge alone, a full link with the chart's name in capitals, one side replaced
// while the other stays (--left 30 turns 40,3 into 30,3), and both values from options in either
// order. The values used are exact in binary, so they can be compared with EXPECT_EQ.
TEST(AddressArguments, ReadTakesTheEdgeAndTheOptionsOverrideIt) {
    const struct {
        std::vector<std::string_view> args;
        long double left;
        long double right;
    } cases[] = {
        {{"hdial&edge=40,3"}, 40, 3},
        {{"https://example.org/nomogram/#HDIAL&edge=40,3.5"}, 40, 3.5L},
        {{"hdial&edge=40,3", "--left", "30"}, 30, 3},
        {{"hdial", "--right", "2", "--left", "45"}, 45, 2},
        {{"hdial&mRvalue=20", "--left", "45", "--right", "2"}, 45, 2},
    };
    for (const auto& c : cases) {
        const ReadCommand command = parseReadArguments(c.args);
        const auto* request = std::get_if<ReadRequest>(&command);
        ASSERT_NE(request, nullptr) << c.args[0] << ": " << std::get<UsageError>(command).message;
        EXPECT_EQ(request->click.chart->controlName, "hdial");
        EXPECT_EQ(request->left, c.left) << c.args[0];
        EXPECT_EQ(request->right, c.right) << c.args[0];
    }
    // The table parser takes the same mix of an address with an edge and a --right option. Only
    // the chart and the field are checked here, not which values the table uses.
    const TableCommand table = parseTableArguments(
        std::vector<std::string_view>{"vdial&bValue=140&edge=40,3", "--right", "2"});
    ASSERT_TRUE(std::holds_alternative<TableRequest>(table));
    EXPECT_EQ(std::get<TableRequest>(table).click.chart->controlName, "vdial");
    EXPECT_EQ(std::get<TableRequest>(table).click.field(Field::bValue), "140");
}

// Each command refuses a malformed address whole, with every problem named, before it draws.
TEST(AddressArguments, AMalformedAddressIsAUsageError) {
    // Each message is the start of the expected error, not the whole of it: the last one stops at
    // the colon, before the details of where the edge falls.
    const struct {
        std::string_view address;
        std::string message;
    } cases[] = {
        {"#%", "bad address: \"%\" has a '%' that is not followed by two hexadecimal digits"},
        {"hdial&mRvalue=50%",
         "bad address: \"mRvalue=50%\" has a '%' that is not followed by two hexadecimal digits"},
        {"hdial&zoom=2&edge=abc",
         "bad address: unknown key \"zoom\" (the keys are mRvalue, bValue, yDisp, vAngle and "
         "edge); the edge \"abc\" is not two decimal numbers L,R such as 40,3.5"},
        {"nochart&edge=40,3", "bad address: no chart is named \"nochart\""},
        {"hdial&edge=400,99", "the address's edge \"400,99\" does not lie across the chart: "},
    };
    for (const auto& c : cases) {
        for (const std::string_view command : {"render", "read", "table"}) {
            // Read and table get --left 40 but no --right, so a problem in the address has to be
            // reported ahead of a missing value. Render gets the address alone, through first(1).
            const std::vector<std::string_view> args{c.address, "--left", "40"};
            // Stays empty when a parser accepts the address, which the ASSERT_TRUE below then
            // reports with the command and the address.
            std::optional<std::string> error;
            if (command == "render") {
                const RenderCommand parsed = parseRenderArguments(std::span(args).first(1));
                if (const auto* usage = std::get_if<UsageError>(&parsed)) {
                    error = usage->message;
                }
            } else if (command == "read") {
                const ReadCommand parsed = parseReadArguments(args);
                if (const auto* usage = std::get_if<UsageError>(&parsed)) {
                    error = usage->message;
                }
            } else {
                const TableCommand parsed = parseTableArguments(args);
                if (const auto* usage = std::get_if<UsageError>(&parsed)) {
                    error = usage->message;
                }
            }
            ASSERT_TRUE(error) << command << " " << c.address;
            EXPECT_TRUE(error->starts_with(c.message)) << *error;
        }
        // The window refuses just the rows that start with "bad address". The edge 400,99 is well
        // formed and only misses the chart, so the window's check lets it through although the
        // three commands refuse it.
        EXPECT_EQ(windowArgumentsError(std::vector<std::string_view>{c.address}).has_value(),
                  c.message.starts_with("bad address"))
            << c.address;
    }
    // A chart that fails is the chart's failure, told when it is run, not a usage error.
    const RenderCommand failing =
        parseRenderArguments(std::vector<std::string_view>{"hdial&bValue=abc&edge=40,3"});
    EXPECT_TRUE(std::holds_alternative<RenderRequest>(failing));
    // With no edge in the address and neither --left nor --right, the read command has no values
    // to work from.
    const ReadCommand noEdge = parseReadArguments(std::vector<std::string_view>{"hdial&mRvalue=5"});
    EXPECT_TRUE(std::get<UsageError>(noEdge).message.starts_with(
        "a reading needs a value on each outer scale"));
}

TEST(AddressArguments, TheWindowOpensOneAddress) {
    const struct {
        std::vector<std::string_view> args;
        // The whole message the window is expected to give, or nullopt where it accepts the
        // arguments. The second row shows that an option pair ahead of the address does not hide
        // it.
        std::optional<std::string> error;
    } cases[] = {
        {{"hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=40,3"}, std::nullopt},
        {{"-style", "Fusion", "https://example.org/nomogram/#vdial&edge=40,3"}, std::nullopt},
        {{"hdial&edge=40,3", "vdial&edge=1,2"}, "the window opens one address at a time"},
        {{"hdial&edge=40,3,5"},
         "bad address: the edge \"40,3,5\" is not two decimal numbers L,R such as 40,3.5"},
        // A plain name is no address: the window takes no chart by name.
        {{"hdial"}, "unknown option \"hdial\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windowArgumentsError(c.args), c.error) << c.args[0];
    }
}

} // namespace
} // namespace nomogram
