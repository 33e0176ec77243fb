/*
 * Takes readings of registered charts and compares their wording, character for character, with
 * what readingReport and isoplethNote should print. The report is a table of the three scales with
 * a closing line on the graduations; the note is one sentence. Between them the cases cover an
 * answer on the center scale, one beyond it and none at all.
 */
#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "output/reading_text.h"

#include <gtest/gtest.h>

#include <string>

namespace nomogram {
namespace {

// The chart must be registered, as the result of findChart is dereferenced unchecked. If readChart
// gives anything but a reading, std::get throws and the test fails.
ChartReading readingOf(const char* chart, long double left, long double right,
                       const FieldTexts& fields = FieldTexts()) {
    return std::get<ChartReading>(readChart(*findChart(chart), fields, left, right));
}

TEST(ReadingText, TheReportHasAColumnEachForRoleCaptionValueAndPoint) {
    // "°" takes two bytes but one column.
    EXPECT_EQ(readingReport(readingOf("hdial", 40, 3)),
              "left    Latitude              40°       (400, 437)\n"
              "center  Local hour angle      32.7324°  (550, 461)\n"
              "right   Hour from local noon  3 h       (700, 485)\n"
              "read on the graduations: 33° between 32° and 33°, 0.267593° from the exact value\n");
    // The exact answer 5 is a graduation itself, yet the reading falls just short of it, between 4
    // and 5: 5 - 4.98361 is 0.01639, the difference printed.
    EXPECT_EQ(readingReport(readingOf("testType4", 10, 10)),
              "left    LEFT 0:20    10  (525, 288)\n"
              "center  CENTER 0:20  5   (637.869, 353.213)\n"
              "right   RIGHT 0:20   10  (750, 418)\n"
              "read on the graduations: 4.98361 between 4 and 5, 0.0163934 from the exact value\n");
}

TEST(ReadingText, TheValuesGivenArePrintedAsGiven) {
    // Six significant digits would cut them, and 2.859525 lies on a tie of the sixth digit.
    EXPECT_EQ(readingReport(readingOf("hdial", 40.123456789L, 2.859525L)),
              "left    Latitude              40.123456789°  (400, 437.251)\n"
              "center  Local hour angle      30.9089°       (550, 457.2)\n"
              "right   Hour from local noon  2.859525 h     (700, 477.149)\n"
              "read on the graduations: 31.0991° between 31° and 32°, 0.190205° from the exact "
              "value\n");
}

TEST(ReadingText, AResidueBelowTheReadingsResolutionIsNone) {
    // The graduations give 10/11 exactly; the relation's extended arithmetic misses it by 3e-17.
    FieldTexts fields;
    // These fields move the scales: the left value 10 now lies at (850, -52), where the default
    // fields put it at (525, 288).
    fields.setFieldText(Field::mRvalue, "40");
    fields.setFieldText(Field::bValue, "100");
    fields.setFieldText(Field::yDisp, "-100");
    fields.setFieldText(Field::vAngle, "30");
    // The last figure must be a plain 0, not a remainder such as 3e-17.
    EXPECT_EQ(readingReport(readingOf("testType4", 10, 1, fields)),
              "left    LEFT 0:20    10        (850, -52)\n"
              "center  CENTER 0:20  0.909091  (631.818, 420.727)\n"
              "right   RIGHT 0:20   1         (610, 468)\n"
              "read on the graduations: 0.909091 between 0 and 1, 0 from the exact value\n");
}

TEST(ReadingText, AnEdgeOffTheCenterScaleOrWithoutAnAnswerSaysSo) {
    // Here the answer exists, 20, but has no point on the scale, so the value is printed and the
    // point is not.
    EXPECT_EQ(readingReport(readingOf("testType1", 10, 10)),
              "left    L 1:10  10  (400, 628)\n"
              "center  C 1:10  20  off scale\n"
              "right   R 1:10  10  (700, 628)\n"
              "read on the graduations: off scale\n");
    // No answer exists for 10 and 0. The last line is the same as for an answer off the scale, so
    // only the value column tells the two apart.
    EXPECT_EQ(readingReport(readingOf("testType2", 10, 0)),
              "left    LEFT 0:20   10        (450, 318)\n"
              "center  LEFT/RIGHT  no value  off scale\n"
              "right   RIGHT 0:10  0         (800, 438)\n"
              "read on the graduations: off scale\n");
}

TEST(ReadingText, TheNoteUnderAPrintedChartGivesTheValuesAndTheAnswer) {
    // The note carries the units of the values, as the report does, but leaves out the points and
    // the graduations.
    EXPECT_EQ(isoplethNote(readingOf("hdial", 40, 3)),
              "Straight edge through 40° and 3 h: 32.7324°.");
    EXPECT_EQ(isoplethNote(readingOf("testType1", 10, 10)),
              "Straight edge through 10 and 10: 20, off the scale.");
    EXPECT_EQ(isoplethNote(readingOf("testType2", 10, 0)),
              "Straight edge through 10 and 0: no value.");
}

} // namespace
} // namespace nomogram
