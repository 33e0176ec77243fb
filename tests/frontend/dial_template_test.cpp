/*
 * Follows a dial template from a chart to a finished file. dialTemplateStart derives a first
 * DialDesign from the shown chart, its pinned end and the last design; dialTemplateFields turns a
 * design into a dialog's texts; dialDesignOf reads such texts back; and dialTemplateFile makes the
 * file. The last two return a variant that holds a message instead of the result when they fail,
 * so the tests check which one it holds before using it. The final test runs the command line with
 * the same texts and compares the bytes.
 */
#include "charts/chart_registry.h"
#include "cli/command_line.h"
#include "frontend/dial_template_fields.h"
#include "frontend/dial_template_start.h"
#include "support/file_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace nomogram {
namespace {

using PinnedDialEnd = std::optional<StraightEdgeModel::PinnedEnd>;

// The polar kind is one that no chart in the cases leads to, so a kind carried over from here can
// be told from one derived from a chart.
DialDesign lastDialMade() {
    DialDesign last;
    // The sign of the declination is the side of the wall: -20 is a wall turned east, which
    // decides the sign the start gives to a pinned wall declination.
    last.site = {DialKind::Polar, -33.5_ext, -20, Facing::West};
    last.size = 25;
    last.paper = Paper::Letter;
    last.every = 15;
    last.place = "Cape Town";
    return last;
}

// From each chart and pinned end: the kind and the site the action starts from; the size, the
// paper, the lines and the place stay those of the template made last.
TEST(DialTemplateStart, ThePinnedValueGivesTheDialOfTheChart) {
    struct Case {
        std::string_view chart;
        PinnedDialEnd pinned;
        DialKind kind;
        Extended latitude;
        Extended declination;
    };
    const DialSite last = lastDialMade().site;
    // On the charts that give a dial, the left scale is the latitude, and on vdecSD and vdecDL the
    // right scale is the wall's declination. A pinned value replaces just its own part of the
    // site: vdecSD pinned at 30 keeps the last latitude, and with the last declination at -20 it
    // gives -30. Rows that give no dial expect the last site unchanged.
    const std::vector<Case> cases{
        {"hdial", {{ScaleRole::Left, 40}}, DialKind::Horizontal, 40, last.declination},
        {"hdial3", {{ScaleRole::Left, 51.5_ext}}, DialKind::Horizontal, 51.5_ext, last.declination},
        {"vdial", {{ScaleRole::Left, 52}}, DialKind::Vertical, 52, last.declination},
        {"vdecSH", {{ScaleRole::Left, 45}}, DialKind::Declining, 45, last.declination},
        // The charts' wall declination is a size; the side stays east, as the last one's.
        {"vdecSD", {{ScaleRole::Right, 30}}, DialKind::Declining, last.latitude, -30},
        {"vdecDL", {{ScaleRole::Right, 12.5_ext}}, DialKind::Declining, last.latitude, -12.5_ext},
        {"anaXY", {{ScaleRole::Left, 35}}, DialKind::Analemmatic, 35, last.declination},
        {"anaGnomon", {{ScaleRole::Left, 60}}, DialKind::Analemmatic, 60, last.declination},
        // The value the readout shows, not the binary noise of a computed graduation.
        {"hdial",
         {{ScaleRole::Left, 40.00000000001_ext}},
         DialKind::Horizontal,
         40,
         last.declination},
        // No value of a dial: the hours, the sun's declination, an unpinned edge, other charts.
        {"hdial", {{ScaleRole::Right, 3}}, last.kind, last.latitude, last.declination},
        {"anaGnomon", {{ScaleRole::Right, 20}}, last.kind, last.latitude, last.declination},
        {"hdial", std::nullopt, last.kind, last.latitude, last.declination},
        {"sunRiseSet", {{ScaleRole::Left, 40}}, last.kind, last.latitude, last.declination},
        {"mPdial2", {{ScaleRole::Left, 20}}, last.kind, last.latitude, last.declination},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chart));
        const ChartEntry* chart = findChart(c.chart);
        // A misspelled name would give a null pointer, which dialTemplateStart takes as no chart
        // shown and answers with the last design, just what the last rows expect.
        ASSERT_NE(chart, nullptr);
        const DialDesign start = dialTemplateStart(chart, c.pinned, lastDialMade());
        EXPECT_EQ(start.site.kind, c.kind);
        // The comparison is exact, so the pinned 40.00000000001 has to arrive as 40 itself, not
        // merely close to it.
        EXPECT_EQ(start.site.latitude, c.latitude);
        EXPECT_EQ(start.site.declination, c.declination);
        EXPECT_EQ(start.site.facing, Facing::West);
        EXPECT_EQ(start.size, lastDialMade().size);
        EXPECT_EQ(start.paper, Paper::Letter);
        EXPECT_EQ(start.every, 15);
        EXPECT_EQ(start.place, "Cape Town");
    }
    // A west wall's size stays west; no chart shown leaves the last template.
    DialDesign west = lastDialMade();
    // With a positive last declination the pinned 30 stays 30, where -20 turned it into -30.
    west.site.declination = 5;
    EXPECT_EQ(
        dialTemplateStart(findChart("vdecSH"), {{ScaleRole::Right, 30}}, west).site.declination,
        30);
    // Without a chart the pinned 40 has no meaning and is ignored, so the polar kind stays.
    EXPECT_EQ(dialTemplateStart(nullptr, {{ScaleRole::Left, 40}}, west).site.kind, DialKind::Polar);
}

TEST(DialTemplateFields, ReadBackAsTheTemplateTheyShow) {
    const DialTemplateFields fields = dialTemplateFields(lastDialMade());
    EXPECT_EQ(fields, (DialTemplateFields{"polar", "-33.5", "-20", "west", "25", "letter", "15",
                                          "Cape Town"}));
    const auto design = dialDesignOf(fields);
    // The message after the check is built only on failure, when the variant does hold a string;
    // std::get would throw otherwise.
    ASSERT_TRUE(std::holds_alternative<DialDesign>(design)) << std::get<std::string>(design);
    const DialDesign& read = std::get<DialDesign>(design);
    EXPECT_EQ(read.site.kind, DialKind::Polar);
    EXPECT_EQ(read.site.latitude, -33.5_ext);
    // A polar dial reads neither the declination nor the facing.
    EXPECT_EQ(read.site.declination, 0);
    // The fields still say -20 and west, yet the design comes back with 0 and East, so this round
    // trip is not an exact copy for a polar dial.
    EXPECT_EQ(read.site.facing, Facing::East);
    EXPECT_EQ(read.size, Extended(25));
    EXPECT_EQ(read.paper, Paper::Letter);
    EXPECT_EQ(read.every, 15);
    EXPECT_EQ(read.place, "Cape Town");

    DialTemplateFields largest = fields;
    // An empty size is not an error: the design then simply holds no size.
    largest.size.clear();
    EXPECT_FALSE(std::get<DialDesign>(dialDesignOf(largest)).size);
}

TEST(DialTemplateFields, WhatIsWrongWithThem) {
    // Facing, size and place are empty and still accepted for a declining dial, so in each case
    // below the one changed field is the cause of the problem.
    const DialTemplateFields good{"declining", "40", "30", "", "", "a4", "60", ""};
    ASSERT_TRUE(std::holds_alternative<DialDesign>(dialDesignOf(good)));
    struct Case {
        // A pointer to a member, so that one loop can put a wrong text into whichever field a case
        // names.
        std::string DialTemplateFields::*field;
        std::string text;
        std::string problem;
    };
    // An empty latitude is refused, unlike an empty size, and a decimal comma as in "3,5" is not
    // read as a point.
    const std::vector<Case> cases{
        {&DialTemplateFields::kind, "sundial", "There is no dial \"sundial\"."},
        {&DialTemplateFields::latitude, "forty",
         "The latitude must be a decimal number such as 40, 3.5 or -2."},
        {&DialTemplateFields::latitude, "",
         "The latitude must be a decimal number such as 40, "
         "3.5 or -2."},
        {&DialTemplateFields::declination, "3,5",
         "The declination must be a decimal number such as 40, 3.5 or -2."},
        {&DialTemplateFields::size, "big",
         "The size must be a decimal number such as 40, 3.5 or -2."},
        {&DialTemplateFields::paper, "a3", "There is no paper \"a3\"."},
        {&DialTemplateFields::every, "45",
         "The hour lines are every 60, 30, 20, 15 or 10 minutes."},
    };
    for (const Case& c : cases) {
        // Starts from a fresh copy each time, so one case's wrong text does not reach the next.
        DialTemplateFields bad = good;
        bad.*c.field = c.text;
        const auto read = dialDesignOf(bad);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
        EXPECT_EQ(std::get<std::string>(read), c.problem);
    }
    DialTemplateFields meridian = good;
    // The facing is judged for a meridian dial, while the empty facing above passes for a
    // declining one.
    meridian.kind = "meridian";
    meridian.facing = "north";
    EXPECT_EQ(std::get<std::string>(dialDesignOf(meridian)), "The wall faces east or west.");
    // A site no dial can be drawn at says why, as the command line does.
    DialTemplateFields equator = good;
    // Latitude 0 is a proper number, so dialDesignOf accepts it; the refusal comes later, from
    // dialTemplateFile, which knows what each kind of dial needs.
    equator.kind = "horizontal";
    equator.latitude = "0";
    const auto file =
        dialTemplateFile(std::get<DialDesign>(dialDesignOf(equator)), DialFormat::Svg);
    ASSERT_TRUE(std::holds_alternative<std::string>(file));
    EXPECT_TRUE(std::get<std::string>(file).starts_with("a horizontal dial needs a latitude"));
    // Switching that dialog to a declining dial gives a wall at the equator facing it, whose
    // substyle is the noon line: a template, not a failure.
    equator.kind = "declining";
    equator.declination = "0";
    EXPECT_TRUE(std::holds_alternative<DialTemplateFile>(
        dialTemplateFile(std::get<DialDesign>(dialDesignOf(equator)), DialFormat::Svg)));
}

// The dialog's file for its fields is what `nomogram dial` writes for the same texts as options.
TEST(DialTemplateFields, TheFileHasTheCommandLinesBytes) {
    // The process number in the name keeps test runs going on at the same time out of each other's
    // files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dial-fields-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Empty sizes and places are included, so the options left out on the command line are
    // compared as well as those given.
    const std::vector<DialTemplateFields> cases{
        {"horizontal", "40", "0", "east", "", "a4", "60", ""},
        {"declining", "-33.9", "-35.5", "east", "70", "letter", "15", "Cape Town"},
        {"meridian", "40", "0", "west", "25", "a4", "30", ""},
        {"analemmatic", "51.5", "0", "east", "80", "letter", "20", "London"},
    };
    for (const DialTemplateFields& fields : cases) {
        for (const DialFormatEntry& format : dialFormats()) {
            SCOPED_TRACE(fields.kind + " " + std::string(format.name));
            const auto file =
                dialTemplateFile(std::get<DialDesign>(dialDesignOf(fields)), format.format);
            ASSERT_TRUE(std::holds_alternative<DialTemplateFile>(file));
            // The name is made of the kind and the format's extension, as in "horizontal-dial."
            // followed by the extension.
            EXPECT_EQ(std::get<DialTemplateFile>(file).fileName,
                      fields.kind + "-dial." + std::string(format.extension));
            // The arguments are views, so the path needs a named string that lives until the
            // command has run; a temporary would leave a dangling view.
            const std::string path = (folder / ("dial." + std::string(format.extension))).string();
            std::vector<std::string_view> args{
                "dial",    fields.kind,  "--latitude", fields.latitude,
                "--paper", fields.paper, "--every",    fields.every,
                "-o",      path};
            // The declination and the facing are passed only for the kind that uses them; the
            // other cases fill these fields too, and their values must not change the dialog's
            // file.
            if (fields.kind == "declining") {
                args.insert(args.end(), {"--declination", fields.declination});
            }
            if (fields.kind == "meridian") {
                args.insert(args.end(), {"--facing", fields.facing});
            }
            // An empty field stands for an option that is not given, not for an option with an
            // empty value.
            if (!fields.size.empty()) {
                args.insert(args.end(), {"--size", fields.size});
            }
            if (!fields.place.empty()) {
                args.insert(args.end(), {"--place", fields.place});
            }
            // Stops here on failure: the path is the same for every case with this extension, so
            // an earlier case's file could otherwise be compared.
            ASSERT_EQ(runCommandLine(args, nullptr), 0);
            EXPECT_EQ(std::get<DialTemplateFile>(file).bytes, testing::fileText(path));
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace nomogram
