/*
 * Runs the program's `read` command as a process of its own and holds its exit status, standard
 * output and standard error against expected text. A reading that lands on the center scale goes
 * through parsePrinted, which takes the four printed lines apart with two regular expressions, so
 * the numbers can be checked against the chart's formula and against each other. Failures, the
 * off-scale reading and the help are compared as plain text, because parsePrinted wants numbers on
 * the last line.
 */
#include "support/nomogram_process.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace nomogram {
namespace {

using testing::runNomogram;

// std::getline drops the newline, and a newline at the very end starts no further line: "a\nb\n"
// gives two lines, and empty text gives none.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A number as read prints it, its unit after it.
double number(const std::string& text) {
    // std::stod reads the number at the front and ignores what follows, so "40°" gives 40 and "3
    // h" gives 3. It throws when no number stands at the front, so callers pass only text that a
    // pattern has matched.
    return std::stod(text);
}

// What `read` printed, taken apart.
struct Printed {
    // Kept as text, unit included, so that the tests can check the form "40°" or "3 h" as well as
    // the number.
    std::string leftValue, centerValue, rightValue;
    bool centerOnScale = false;
    double read = 0, previous = 0, next = 0, fromExact = 0;
};

Printed parsePrinted(const std::string& out) {
    const std::vector<std::string> lines = linesOf(out);
    // An ASSERT macro may stand only in a function that returns void. The expectation records the
    // failure and the return below keeps lines[0] to lines[3] within bounds, handing back a
    // Printed with its defaults.
    EXPECT_EQ(lines.size(), 4U) << out;
    Printed printed;
    if (lines.size() != 4) {
        return printed;
    }
    // role, caption, value, point: the value is the last column before the point.
    static const std::regex scale(
        R"(^(left|center|right) +.+?  (\S+(?: h)?) +(\(.*\)|off scale)$)");
    std::smatch match;
    // The caption may hold single spaces, so the pattern takes it lazily and looks for the two
    // spaces before the value. In "left    L 1:10  10  (400, 628)" the caption is "L 1:10" and the
    // value "10". The optional " h" stays inside the value's group, so "3 h" is kept whole.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::regex_match(lines[i], match, scale)) << lines[i];
        // Copied out at once, since the next line's match overwrites the groups. After a failed
        // match the group is empty, and so is the value.
        const std::string value = match[2];
        (i == 0 ? printed.leftValue : i == 1 ? printed.centerValue : printed.rightValue) = value;
        if (i == 1) {
            printed.centerOnScale = match[3] != "off scale";
        }
    }
    // Here the optional " h" stands outside the groups, so each group holds a bare number. The
    // groups are the graduation read, its two neighbours and the distance from the exact value, in
    // that order.
    static const std::regex read(R"(^read on the graduations: (\S+)(?: h)? between (\S+)(?: h)? )"
                                 R"(and (\S+)(?: h)?, (\S+)(?: h)? from the exact value$)");
    EXPECT_TRUE(std::regex_match(lines[3], match, read)) << lines[3];
    // A failed match leaves no groups, and std::stod would throw on the empty text.
    if (!match.empty()) {
        printed.read = number(match[1]);
        printed.previous = number(match[2]);
        printed.next = number(match[3]);
        printed.fromExact = number(match[4]);
    }
    return printed;
}

// One reading per family, against the chart's formula: the exact answer, and the graduations
// read within half a graduation of it.
TEST(ReadCommand, EachFamilyReadsItsFormula) {
    const struct {
        QStringList args;
        const char* left;
        const char* right;
        // For sunRiseSet the right side is -0.8391 × 0.3640 = -0.3054, whose arc cosine is 107.8°,
        // or 7.19 h at 15° an hour. The scale reads 12 less that, about 4.81, which lies within
        // 0.01 of the 4.82 given.
        double exact;
        double tolerance;
    } cases[] = {
        // tan H = sin 40° × tan 45°
        {{"hdial", "--left", "40", "--right", "3"}, "40°", "3 h", 32.73, 0.005},
        // cos(15° t) = -tan 40° × tan 20°
        {{"sunRiseSet", "--left", "40", "--right", "20"}, "40°", "20°", 4.82, 0.01},
        {{"testType2", "--left", "10", "--right", "10"}, "10", "10", 1, 1e-9},
        {{"testType3", "--left", "2", "--right", "1"}, "2", "1", 2, 1e-9},
        {{"testType4", "--left", "10", "--right", "10"}, "10", "10", 5, 1e-9},
        // The fields reach the chart: a taller horizontal dial reads the same.
        {{"hdial", "--mRvalue", "20", "--yDisp=-300", "--left", "40", "--right", "3"},
         "40°",
         "3 h",
         32.73,
         0.005},
    };
    for (const auto& c : cases) {
        const QStringList args = QStringList{"read"} + c.args;
        const std::string what = args.join(QLatin1Char(' ')).toStdString();
        const auto run = runNomogram(args);
        EXPECT_EQ(run.exitCode, 0) << what;
        EXPECT_EQ(run.err, "") << what;
        const Printed printed = parsePrinted(run.out);
        EXPECT_EQ(printed.leftValue, c.left) << what;
        EXPECT_EQ(printed.rightValue, c.right) << what;
        const double exact = number(printed.centerValue);
        EXPECT_NEAR(exact, c.exact, c.tolerance) << what;
        EXPECT_TRUE(printed.centerOnScale) << what;
        // Half the distance between the two neighbours bounds the error: between 32 and 33 the
        // reading may be 0.5 off. The absolute value lets the scale run either way.
        EXPECT_LE(std::fabs(printed.read - exact), std::fabs(printed.next - printed.previous) / 2)
            << what << "\n"
            << run.out;
        // The distance the program prints must agree with the one worked out from its other
        // printed numbers; 1e-4 leaves room for their rounding.
        EXPECT_NEAR(printed.fromExact, std::fabs(printed.read - exact), 1e-4) << what;
    }
}

// Status 1 stands for a request that was understood but has no answer, such as a value off its
// scale, a division by zero or a field that is no integer. Status 2 stands for a command line that
// cannot be used. In both cases standard output stays empty.
TEST(ReadCommand, ExitStatusesAndMessages) {
    struct Case {
        QStringList args;
        int exitCode;
        std::string err; // the start of standard error
    };
    const std::string usage = "Try \"nomogram --help\" for more information.\n";
    // The rows at 50.0000001 and 5.2500001 lie just past the end of a scale. The message must show
    // the value in full, as one rounded to 50° would seem to lie inside "1° to 50°". The row with
    // -2 shows that a leading minus after --right is taken as a value and not as an option.
    const std::vector<Case> cases{
        {{"hdial", "--left", "60", "--right", "3"},
         1,
         "nomogram: Latitude: 60° lies outside the range its scale draws, 1° to 50°\n"},
        // A caption that ends in a colon takes no second one; the value as given.
        {{"vdecSD", "--left", "95", "--right", "20"},
         1,
         "nomogram: Latitude: 95° lies outside the range its scale draws, 20° to 60°\n"},
        {{"vdecSH", "--left", "95", "--right", "20"},
         1,
         "nomogram: Latitude: 95° lies outside the range its scale draws, 20° to 60°\n"},
        {{"vdecDL", "--left", "95", "--right", "20"},
         1,
         "nomogram: Latitude: 95° lies outside the range its scale draws, 30° to 80°\n"},
        {{"hdial", "--left", "50.0000001", "--right", "3"},
         1,
         "nomogram: Latitude: 50.0000001° lies outside the range its scale draws, 1° to 50°\n"},
        {{"hdial", "--left", "40", "--right", "5.2500001"},
         1,
         "nomogram: Hour from local noon: 5.2500001 h lies outside the range its scale draws, "
         "0.25 h to 5.25 h\n"},
        {{"hdial", "--left", "40", "--right", "3", "--version=2"},
         2,
         "nomogram: option \"--version\" takes no value\n"},
        {{"hdial", "--left", "40", "--right", "-2"},
         1,
         "nomogram: Hour from local noon: -2 h lies outside the range its scale draws, 0.25 h "
         "to 5.25 h\n"},
        {{"hdial", "--left", "40", "--right", "3", "--bValue", "0"},
         1,
         "nomogram: Division by zero\n"},
        {{"hdial", "--left", "40", "--right", "3", "--yDisp", "x"},
         1,
         "nomogram: \"x\" is an invalid integer\n"},
        {{"testType3", "--left", "0", "--right", "0"},
         1,
         "nomogram: 0 and 0 lie at one point, (960, 343), which fixes no straight edge\n"},
        {{"hdial", "--left", "3x", "--right", "3"},
         2,
         "nomogram: option \"--left\" takes a decimal number such as 40, 3.5 or -2, not "
         "\"3x\"\n" +
             usage},
        {{"hdial", "--left", "40", "--right", "nan"}, 2, "nomogram: option \"--right\""},
        {{"hdial", "--left", "40"}, 2, "nomogram: a reading needs a value on each outer scale"},
        {{"--left", "40", "--right", "3"}, 2, "nomogram: which chart?"},
        {{"hdial", "--left", "40", "--right", "3", "--format", "png"},
         2,
         "nomogram: unknown option \"--format\""},
    };
    for (const Case& c : cases) {
        const QStringList args = QStringList{"read"} + c.args;
        const std::string what = args.join(QLatin1Char(' ')).toStdString();
        const auto run = runNomogram(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << what;
        EXPECT_EQ(run.out, "") << what;
        // Only the start is compared, so a row may give the whole message or just the words that
        // tell it from the others.
        EXPECT_TRUE(run.err.starts_with(c.err)) << what << ": " << run.err;
    }
}

// The exact value, 20, is still printed when its point lies beyond the drawn scale, and the status
// stays 0: being off the center scale is an answer, whereas an outer value off its scale is a
// failure.
TEST(ReadCommand, AnEdgePastTheCenterScaleReadsOffScale) {
    const auto run = runNomogram({"read", "testType1", "--left", "10", "--right", "10"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "left    L 1:10  10  (400, 628)\n"
                       "center  C 1:10  20  off scale\n"
                       "right   R 1:10  10  (700, 628)\n"
                       "read on the graduations: off scale\n");
}

TEST(ReadCommand, HelpDescribesIt) {
    // `read --help` must answer with status 0 although no chart and no values are given.
    for (const QStringList& args : {QStringList{"read", "--help"}, QStringList{"--help"}}) {
        const auto run = runNomogram(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(run.out.find("nomogram read CHART --left L --right R"), std::string::npos);
        EXPECT_NE(run.out.find("--isopleth L,R"), std::string::npos);
    }
}

} // namespace
} // namespace nomogram
