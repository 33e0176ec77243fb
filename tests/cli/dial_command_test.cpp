/*
 * Checks the dial command at two levels. The first test calls parseDialArguments directly and
 * inspects the request it builds; the others run the whole command line and look at the exit
 * status, the standard error text and the files left behind. Those runs write into a folder that
 * the fixture creates before each test and removes after it. Status 0 stands for a written file, 1
 * for a file that could not be written and 2 for a usage error.
 */
#include "cli/command_line.h"
#include "cli/dial_options.h"
#include "support/file_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace nomogram {
namespace {

// Returns a reference into the variant it is given, so the caller must keep the DialCommand in a
// named variable; with a temporary the reference would dangle. A usage error is thrown, which ends
// the test with the parser's own message in the report.
const DialRequest& request(const DialCommand& command) {
    if (const auto* error = std::get_if<UsageError>(&command)) {
        throw std::runtime_error("usage error: " + error->message);
    }
    return std::get<DialRequest>(command);
}

TEST(DialOptions, ReadsTheKindTheSiteAndTheOutput) {
    // The second argument is the paper to use when no --paper is given, so this request comes out
    // as Letter. The other values checked below are the defaults: no size, an hour line every 60
    // minutes, SVG, and no output path.
    const DialCommand plain = parseDialArguments(
        std::vector<std::string_view>{"Horizontal", "--latitude", "40"}, Paper::Letter);
    const DialRequest& p = request(plain);
    EXPECT_EQ(p.design.site.kind, DialKind::Horizontal);
    EXPECT_EQ(p.design.site.latitude, 40);
    EXPECT_FALSE(p.design.size);
    EXPECT_EQ(p.design.paper, Paper::Letter);
    EXPECT_EQ(p.design.every, 60);
    EXPECT_EQ(p.format, DialFormat::Svg);
    EXPECT_FALSE(p.outputPath);

    // Options may stand before the kind, and a value may follow an equals sign or be the next
    // word, even when it starts with a minus as -33.9 does. --paper overrides the Letter passed
    // in, and the format comes from the extension .PDF whatever its case.
    const DialCommand all = parseDialArguments(
        std::vector<std::string_view>{"--declination=-35.5", "declining", "--latitude", "-33.9",
                                      "--size", "70", "--paper", "A4", "--every", "15", "--place",
                                      "Cape Town", "-o", "wall.PDF"},
        Paper::Letter);
    const DialRequest& a = request(all);
    EXPECT_EQ(a.design.site.kind, DialKind::Declining);
    EXPECT_EQ(a.design.site.declination, -35.5L);
    // -35.5 is exact in binary but -33.9 is not, so this comparison holds only if the literal and
    // the parser round to the same long double.
    EXPECT_EQ(a.design.site.latitude, -33.9_ext);
    EXPECT_EQ(*a.design.size, 70);
    EXPECT_EQ(a.design.paper, Paper::A4);
    EXPECT_EQ(a.design.every, 15);
    EXPECT_EQ(a.design.place, "Cape Town");
    EXPECT_EQ(a.format, DialFormat::Pdf);
    EXPECT_EQ(*a.outputPath, "wall.PDF");

    // Without an output path the format can only come from --format. The value of --facing is
    // matched regardless of case.
    const DialCommand west =
        parseDialArguments(std::vector<std::string_view>{"meridian", "--latitude", "40", "--facing",
                                                         "WEST", "--format", "pdf"},
                           Paper::A4);
    const DialRequest& m = request(west);
    EXPECT_EQ(m.design.site.facing, Facing::West);
    EXPECT_EQ(m.format, DialFormat::Pdf);
}

// Runs the command line with standard error captured.
struct CommandRun {
    int status;
    std::string error;
};

CommandRun run(std::vector<std::string_view> args) {
    ::testing::internal::CaptureStderr();
    // A command line that yields no status becomes -1, which equals none of the statuses the tests
    // expect.
    const std::optional<int> status = runCommandLine(args, nullptr);
    // Members in a braced list are evaluated in order, and fetching the captured text also ends
    // the capture, so the next run can start its own.
    return {status.value_or(-1), ::testing::internal::GetCapturedStderr()};
}

class DialCommandFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("dial-command-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Bare file names in whatever order the directory yields them, so callers should rely on the
    // count or on emptiness, not on positions.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    std::filesystem::path folder;
};

// Each bad or degenerate input: its message, exit status 2, and no file, not even a temporary
// one, left in the folder.
TEST_F(DialCommandFiles, BadAndDegenerateInputsAreUsageErrorsThatWriteNothing) {
    // The message is the part between the "nomogram: " prefix and the closing hint, both of which
    // the loop adds.
    struct Case {
        std::vector<std::string_view> args;
        std::string message;
    };
    // Some rows differ only in which check catches them. A declination of 200 is outside the
    // range, -180 is inside it but faces the pole, and 90 gives parallel hour lines. Latitude 88.5
    // with declination 60 passes those checks, yet the style's height is asin(cos 88.5° × cos 60°)
    // = 0.75°, under the limit of 1°.
    const std::vector<Case> cases{
        {{}, "dial needs a kind: horizontal, vertical, declining, polar, meridian or analemmatic"},
        {{"sundial", "--latitude", "40"},
         "unknown dial \"sundial\" (horizontal, vertical, declining, polar, meridian or "
         "analemmatic)"},
        {{"horizontal"}, "a horizontal dial needs --latitude"},
        {{"horizontal", "--latitude", "forty"},
         "option \"--latitude\" takes a decimal number such as 40, 3.5 or -2, not \"forty\""},
        {{"horizontal", "--latitude", "95"},
         "the latitude lies between -90 and 90 degrees, not 95.00"},
        {{"horizontal", "--latitude", "0"},
         "a horizontal dial needs a latitude of at least 1° north or south: at the equator its "
         "style lies flat on the plate and every hour line falls on the noon line (a polar dial "
         "works there)"},
        {{"vertical", "--latitude", "-90"},
         "a vertical dial needs a latitude of at most 89° north or south: at a pole its style "
         "stands straight out of the wall and every hour line falls on the noon line (a "
         "horizontal dial works there)"},
        {{"declining", "--latitude", "40"},
         "a declining dial needs --declination (degrees from facing the equator, west positive)"},
        {{"declining", "--latitude", "40", "--declination", "200"},
         "the wall's declination lies between -180 and 180 degrees, not 200.00"},
        {{"declining", "--latitude", "40", "--declination", "-180"},
         "a wall declining more than 90° faces the pole, where the style would point up the "
         "wall: give a declination between -90 and 90 degrees"},
        {{"declining", "--latitude", "40", "--declination", "90"},
         "a wall declining 90° faces east or west and its hour lines are parallel: draw it as a "
         "meridian dial (nomogram dial meridian --facing east or west)"},
        {{"declining", "--latitude", "88.5", "--declination", "60"},
         "on this wall the style would stand 0.75° from the wall, under 1°, and the hour lines "
         "would run off the plate"},
        {{"analemmatic", "--latitude", "0.5"},
         "an analemmatic dial needs a latitude of at least 1° north or south: at the equator its "
         "ellipse closes to the east-west line"},
        {{"meridian", "--latitude", "40"}, "a meridian dial needs --facing east or --facing west"},
        {{"meridian", "--latitude", "40", "--facing", "north"},
         "option \"--facing\" takes east or west, not \"north\""},
        {{"horizontal", "--latitude", "40", "--facing", "east"},
         "--facing is for a meridian dial, not a horizontal one"},
        {{"polar", "--latitude", "40", "--declination", "10"},
         "--declination is for a declining dial, not a polar one"},
        {{"horizontal", "--latitude", "40", "--size", "5"},
         "option \"--size\" takes at least 10 (mm), not 5.00"},
        {{"horizontal", "--latitude", "40", "--every", "7"},
         "option \"--every\" takes 60, 30, 20, 15 or 10 (minutes), not \"7\""},
        {{"horizontal", "--latitude", "40", "--paper", "a3"},
         "unknown paper \"a3\" (a4 or letter)"},
        {{"horizontal", "--latitude", "40", "--format", "png"},
         "unknown dial format \"png\" (svg or pdf)"},
        {{"horizontal", "--latitude", "40", "--format", "pdf", "-o", "OUT/dial.svg"},
         "--format pdf contradicts the extension of \"OUT/dial.svg\", which names svg"},
        {{"horizontal", "--latitude", "40", "--tilt", "3"}, "unknown option \"--tilt\" of dial"},
        {{"horizontal", "--latitude", "40", "--help=1"}, "option \"--help\" takes no value"},
        {{"horizontal", "--latitude"}, "option \"--latitude\" needs a value"},
        {{"horizontal", "vertical", "--latitude", "40"},
         "one dial at a time: \"vertical\" after the kind"},
    };
    const std::string output = (folder / "dial.svg").string();
    for (const Case& c : cases) {
        std::vector<std::string_view> args{"dial"};
        // A row without its own -o gets one, so a command accepted by mistake would write into the
        // folder where files() sees it. It goes in front of the row's arguments: placed after
        // them, it would become the value of the row that ends in a bare --latitude.
        if (std::find(c.args.begin(), c.args.end(), "-o") == c.args.end()) {
            args.push_back("-o");
            args.push_back(output);
        }
        for (const std::string_view arg : c.args) {
            // The folder is known only at run time, so OUT/dial.svg in a row stands for the real
            // path. The view points into output, which outlives the loop.
            args.push_back(arg == "OUT/dial.svg" ? std::string_view(output) : arg);
        }
        std::string expected = c.message;
        if (const auto at = expected.find("OUT/dial.svg"); at != std::string::npos) {
            // 12 is the length of "OUT/dial.svg". Only the first occurrence is replaced, which is
            // enough because the message that uses it names it once.
            expected.replace(at, 12, output);
        }
        const CommandRun result = run(args);
        EXPECT_EQ(result.status, 2) << expected;
        EXPECT_EQ(result.error,
                  "nomogram: " + expected + "\nTry \"nomogram --help\" for more information.\n");
        // Checked after each row, so a stray file is reported with the input that left it.
        EXPECT_TRUE(files().empty()) << expected;
    }
}

TEST_F(DialCommandFiles, WritesTheFileWholeOrReportsWhyNot) {
    const std::string svg = (folder / "dial.svg").string();
    const CommandRun written = run({"dial", "horizontal", "--latitude", "40", "-o", svg});
    EXPECT_EQ(written.status, 0);
    EXPECT_EQ(written.error, "");
    // The start and the end are both checked, so a file cut short would fail.
    EXPECT_TRUE(testing::fileText(svg).starts_with("<?xml"));
    EXPECT_TRUE(testing::fileText(svg).ends_with("</svg>\n"));

    const std::string pdf = (folder / "dial.pdf").string();
    EXPECT_EQ(run({"dial", "analemmatic", "--latitude", "40", "-o", pdf}).status, 0);
    EXPECT_TRUE(testing::fileText(pdf).starts_with("%PDF-1.4"));

    // The folder no-folder is never created, so the file cannot be opened there. This is a failure
    // of the system rather than of the arguments: the status is 1 and the error has no hint about
    // --help.
    const std::string missing = (folder / "no-folder" / "dial.svg").string();
    const CommandRun failed = run({"dial", "horizontal", "--latitude", "40", "-o", missing});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.error,
              "nomogram: cannot write \"" + missing + "\": No such file or directory\n");
    // Just dial.svg and dial.pdf remain: neither the two successful writes nor the failed one left
    // a temporary file.
    EXPECT_EQ(files().size(), 2U);
}

} // namespace
} // namespace nomogram
