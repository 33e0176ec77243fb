/*
 * Sweeps registered charts and checks the tables printed from them, then the helpers that write
 * single CSV fields, JSON strings and numbers. The central check renders one sweep both as text
 * and as CSV, splits each back into cells and compares them, so the two formats vouch for each
 * other. The text rounds its values while the CSV holds them in full, so CSV numbers are parsed
 * and rounded before the comparison. The last test changes the global locale and restores it
 * before its checks.
 */
#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "output/json_text.h"
#include "output/number_text.h"
#include "output/table_csv.h"
#include "output/table_text.h"
#include "reading/value_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace nomogram {
namespace {

// The text needs both parts, the click for the lines above the table and the sweep for its rows;
// the CSV needs the sweep alone.
struct Swept {
    ChartClick click;
    ChartSweep sweep;
};

// The sweep is computed with the field values copied from the same click that tableText is given,
// so heading and rows describe one state. The chart must be registered, and a sweep that is
// refused makes std::get throw.
Swept swept(const char* chart, const SweepSettings& settings) {
    ChartClick click(*findChart(chart));
    FieldTexts fields;
    click.copyFieldsTo(fields);
    return {click, std::get<ChartSweep>(sweepChart(*click.chart, fields, settings))};
}

using Records = std::vector<std::vector<std::string>>;

// CSV as RFC 4180 has it: records ended by CR LF, fields separated by commas, a field in double
// quotes may hold commas, line breaks and doubled quotes.
Records parseCsv(const std::string& csv) {
    // Reads one character at a time, with quoted telling whether commas and line breaks are data
    // or separators. Malformed input is reported as a test failure, but reading goes on.
    Records records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            // The doubled quote must be tried before the closing one: in "a ""b""" the pairs each
            // give one quote, and only the last quote ends the field.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty()) {
            // A quote opens a quoted field only while the field is empty; further in, it is kept
            // as an ordinary character.
            quoted = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            // A moved-from string has no promised content, so it is cleared before the next field.
            field.clear();
        } else if (c == '\r') {
            // At the very end substr gives the CR alone, so a missing LF is reported instead of
            // read past the end.
            EXPECT_EQ(csv.substr(i, 2), "\r\n") << "a bare CR at " << i;
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
            ++i;
        } else {
            EXPECT_NE(c, '\n') << "a bare LF at " << i;
            field += c;
        }
    }
    // Each record, the last included, must end in CR LF, which leaves nothing pending here.
    EXPECT_TRUE(field.empty() && record.empty() && !quoted) << "the last record is not ended";
    return records;
}

// The table's lines of the text, cells split where two blanks or more part them.
Records textRows(const std::string& text) {
    Records rows;
    // The table starts after the first blank line; the lines above it describe the chart.
    std::istringstream lines(text.substr(text.find("\n\n") + 2));
    // Captions such as "Local hour angle read (°)" hold single blanks, so one blank does not part
    // two cells.
    const std::regex gap(" {2,}");
    for (std::string line; std::getline(lines, line);) {
        // The -1 selects the stretches between the gaps instead of the gaps.
        rows.emplace_back(std::sregex_token_iterator(line.begin(), line.end(), gap, -1),
                          std::sregex_token_iterator());
    }
    return rows;
}

TEST(TableFormats, TheTextNamesChartFieldsHeldAndSweptAboveAlignedColumns) {
    const Swept hdial = swept("hdial", {ScaleRole::Left, 40});
    // The difference is the reading less the exact value: at 3 h, 33 - 32.7324 = 0.2676. Rows
    // without a note end at their last figure, with no blanks after it.
    EXPECT_EQ(tableText(hdial.click, hdial.sweep),
              "hdial: tan H = sin φ × tan(15° × t)\n"
              "fields: mRvalue 10, bValue 150, yDisp -150, vAngle 60\n"
              "held: Latitude = 40°, at (400, 437)\n"
              "swept: Hour from local noon, its labelled graduations\n"
              "\n"
              "Hour from local noon (h)  x (px)  y (px)  Local hour angle read (°)  exact (°)  "
              "difference (°)  note\n"
              "1                         550     389     9.82622                    9.77243    "
              "0.0537914\n"
              "2                         550     431     20.3289                    20.3606    "
              "-0.0317018\n"
              "3                         550     461     33                         32.7324    "
              "0.267593\n"
              "4                         550     491     48                         48.0699    "
              "-0.0698948\n"
              "5                         550     533     67.3372                    67.3709    "
              "-0.0337314\n");
    // With the right scale held, the left one is swept, and its caption heads the first column.
    const Swept angled = swept("testType4", {ScaleRole::Right, 0, SweptGraduations::Every});
    const std::string text = tableText(angled.click, angled.sweep);
    EXPECT_NE(text.find("swept: LEFT 0:20, every graduation\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nLEFT 0:20  x (px)"), std::string::npos) << text;
}

// Every row the text shows, the CSV holds in full: read back and shown as the text shows values,
// each cell is the text's; rows off the scale, without an exact value or without an edge
// included.
TEST(TableFormats, TheCsvReadsBackAsTheTextRows) {
    const struct {
        const char* chart;
        SweepSettings settings;
    } cases[] = {
        {"hdial", {ScaleRole::Right, 3, SweptGraduations::Every}},
        {"sunRiseSet", {ScaleRole::Right, 20}},
        {"testType2", {ScaleRole::Left, 10}},
        {"testType4", {ScaleRole::Left, 0}},
        {"mPdial2", {ScaleRole::Left, 10.5L, SweptGraduations::Every}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        const Swept table = swept(c.chart, c.settings);
        const Records csv = parseCsv(tableCsv(table.sweep));
        const Records text = textRows(tableText(table.click, table.sweep));
        // These two are fatal because the loops below index both tables by the CSV's size. The one
        // added is the heading.
        ASSERT_EQ(csv.size(), table.sweep.rows.size() + 1);
        ASSERT_EQ(csv.size(), text.size());
        EXPECT_EQ(csv[0], text[0]);
        for (std::size_t r = 1; r < csv.size(); ++r) {
            ASSERT_EQ(csv[r].size(), 7U);
            for (std::size_t i = 0; i < 6; ++i) {
                const std::string& cell = csv[r][i];
                // What the CSV leaves empty, such as a missing exact value, the text marks with a
                // dash, so that its columns still split.
                if (cell.empty()) {
                    EXPECT_EQ(text[r][i], "-");
                    continue;
                }
                double v = 0;
                // from_chars ignores the locale, and the check that it stops at the cell's end
                // rejects anything trailing, a unit for instance.
                const auto [end, error] =
                    std::from_chars(cell.data(), cell.data() + cell.size(), v);
                ASSERT_TRUE(error == std::errc() && end == cell.data() + cell.size()) << cell;
                // Rounded as the text rounds, a full value such as 32.73240720961235 must come out
                // as 32.7324.
                EXPECT_EQ(valueText(v), text[r][i]) << "row " << r << " column " << i;
            }
            // A row without a note splits into six cells, as nothing follows the sixth; the CSV
            // still has its seventh field, empty.
            EXPECT_EQ(csv[r][6], text[r].size() > 6 ? text[r][6] : "");
        }
    }
}

TEST(TableFormats, CsvFieldsAreQuotedOnlyWhereTheyMustBe) {
    // A comma, a quote, a line break or a leading blank calls for quotes. Blanks inside, a minus
    // sign, a degree sign and an empty text do not.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"off scale", "off scale"},
        {"", ""},
        {"-0.5", "-0.5"},
        {"Local hour angle read (°)", "Local hour angle read (°)"},
        {"0 and 0 lie at one point, (600, 418)", "\"0 and 0 lie at one point, (600, 418)\""},
        {"a \"b\"", "\"a \"\"b\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nfeed", "\"line\nfeed\""},
        {" padded", "\" padded\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvField(c.text), c.field) << c.text;
    }
}

TEST(TableFormats, JsonStringsEscapeQuotesBackslashesAndControls) {
    EXPECT_EQ(jsonString("Latitude"), "\"Latitude\"");
    EXPECT_EQ(jsonString("tan H = sin φ × tan(15° × t)"), "\"tan H = sin φ × tan(15° × t)\"");
    EXPECT_EQ(jsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    // The lengths here and below are given so that embedded control bytes, NUL among them, are
    // counted. U+007F is escaped as well, though JSON demands it only below U+0020.
    EXPECT_EQ(jsonString(std::string("\n\r\t\x01\x1f\x7f", 6)),
              "\"\\n\\r\\t\\u0001\\u001F\\u007F\"");
    EXPECT_EQ(jsonString(std::string("a\0b", 3)), "\"a\\u0000b\"");
    // JSON is UTF-8: a byte that is not becomes U+FFFD.
    EXPECT_EQ(jsonString("bad\xff \xc3"), "\"bad\xEF\xBF\xBD \xEF\xBF\xBD\"");
    EXPECT_EQ(jsonNumber(std::nullopt), "null");
    // JSON has no way to write an infinity, so it becomes null just as a missing value does.
    EXPECT_EQ(jsonNumber(std::numeric_limits<long double>::infinity()), "null");
    EXPECT_EQ(jsonNumber(2.5L), "2.5");
}

TEST(TableFormats, NumbersReadBackAsTheSameDouble) {
    EXPECT_EQ(roundTripText(33), "33");
    // The sign of a negative zero is dropped.
    EXPECT_EQ(roundTripText(-0.0L), "0");
    EXPECT_EQ(roundTripText(0.1L), "0.1");
    EXPECT_EQ(roundTripText(1e-5L), "1e-05");
    EXPECT_FALSE(roundTripText(std::numeric_limits<long double>::quiet_NaN()));
    EXPECT_FALSE(roundTripText(-std::numeric_limits<long double>::infinity()));
    // Finite as a long double, but beyond the range of a double where long double is the wider
    // type, so there is no text for it.
    EXPECT_FALSE(roundTripText(std::numeric_limits<long double>::max()));
    for (const long double v : {32.73240720961235L, -0.0317017897010634L, 2.0L / 3, 1e300L}) {
        const std::string text = *roundTripText(v);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        // The text promises the double nearest to v, not all the digits of the long double, so v
        // is narrowed before comparing.
        EXPECT_EQ(back, static_cast<double>(v)) << text;
    }
}

// A locale whose numbers take a comma and group thousands.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit '3': groups of three digits, so 1234.5 would
    // print as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

TEST(TableFormats, NumbersTakeAPointWhateverTheLocale) {
    const Swept table = swept("testType4", {ScaleRole::Left, 10});
    // Both tables are first made under the usual locale, to have something to compare with.
    const std::string text = tableText(table.click, table.sweep);
    const std::string csv = tableCsv(table.sweep);
    // The locale owns the facet and deletes it when it is no longer used. Streams created from now
    // on take this locale unless given another.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    const std::string textThere = tableText(table.click, table.sweep);
    const std::string csvThere = tableCsv(table.sweep);
    // Put back before the checks, so that a failure does not leave later tests with comma numbers.
    std::locale::global(previous);
    EXPECT_EQ(textThere, text);
    EXPECT_EQ(csvThere, csv);
    // Makes sure that the table does hold a fraction; with whole numbers alone the comparisons
    // would prove nothing about the point.
    EXPECT_NE(csv.find("0.882352941176"), std::string::npos) << csv;
}

} // namespace
} // namespace nomogram
