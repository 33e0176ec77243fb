/*
 * Holds the expected figures of ten parallel charts as data and gathers them into one vector;
 * nothing here draws or compares. A record pairs input fields with the trace lines, number
 * columns, variables and failures they should give. Its rows can be worked out by hand as a zero
 * row plus a modulus times a function of the graduation's value. The zero row is yBase + 18 +
 * yDisp, with yDisp -150 by default, and vdecSH lowers it by another 200. A changed modulus or
 * base therefore has to be carried through the sequences, variables, twins and failure counts
 * together.
 */
#include "support/chart_figures.h"

#include <string>
#include <vector>

namespace nomogram::testing {
namespace {

using W = WorkingVariables;

// The figures fit two integer divisions that can end in this message: mLeft = mRight × gapLeft div
// gapRight, then mCenter = mLeft × mRight div (mLeft + mRight), both cut toward zero. gapRight is
// bValue, except in mPdial, where it is bValue + 150. A gap of 0 stops the first division. An
// mRvalue that makes mRight 0, or a gap that turns mLeft into -mRight, stops the second. In
// testType1, bValue -149 gives 56 × 150 div -149 = -56, which cancels the 56 of mRight.
const std::string kByZero = "Division by zero";

// A parallel chart reads bValue and mRvalue and forms its moduli before it draws anything, and
// reads yDisp at its first graduation, after the prologue. A field that is no integer, or moduli
// that divide by zero, end the chart there, with the variables it had written by then.
constexpr std::size_t kBeforePrologue = 0;
// Counts include the prologue, so a failure further on adds the lines finished before it. hdial
// stopping at 35° adds 34 ticks of two lines and 12 numbers, 80 in all. The failing graduation
// adds no line, since its row is converted before its MoveTo goes out, yet its counter is already
// stored: iLeft reads 35, not 34. A change in which values carry a number or a second stroke
// changes these sums too.
constexpr std::size_t kAfterPrologue = kPrologueLineCount;

// Center counters as a previous chart might have left them, used by vdecSD, vdecSH and vdecDL.
// Those three records set allVars but list neither iCenter nor vCenter among their expected
// variables, because their center scale is not counted there. The values differ from zero and from
// any end the center scales reach: a vdecSD that counted SD with iCenter would leave 60 instead of
// 7.
WorkingVariables earlierCounters() {
    WorkingVariables earlier;
    earlier.iCenter = 7;
    earlier.vCenter = 0.5F;
    return earlier;
}

// The simplest chart of the set: its scales are linear, so a row is the zero row 68 plus modulus
// times value. Value 10 stands at 68 + 56 × 10 = 628 on the outer scales and at 68 + 28 × 10 = 348
// on the center one. mRight fits 4 × (mRvalue + 4), which gives 56 for 10, 20 for 1 and -24 for
// -10. With bValue 300, mLeft is 56 × 150 div 300 = 28 and mCenter is 56 × 28 div 84 = 18.
ChartFigures testType1() {
    // bValue -151 lies just past the zero divisions: mLeft is -55, the outer moduli add up to 1,
    // and mCenter grows to -3080. In the last failure the scaled value plus yDisp is rounded as in
    // single precision before 200 + 18 is added. 2147483000 becomes 2147483008, which puts value 0
    // at 2147483226. Value 1 makes 2147487016, rounded to the 2147486976 of the message. That case
    // names the line it drew instead of a count.
    return {
        .chart = "testType1",
        .captions = kCaptionsA,
        .title = "TEST TYPE 1: NOMOGRAM",
        .scaleColor = 255,
        .vars = {{&W::mRight, 56},
                 {&W::mLeft, 56},
                 {&W::mCenter, 28},
                 {&W::iLeft, 10},
                 {&W::vRight, 10.0F}},
        // The first left graduation: zero row 68, a tick of 10 pixels, the label 8 pixels higher.
        .opening = {"MoveTo 400 68", "LineTo 390 68", "TextOut 380 60 \"0\""},
        .sequences = {{"MoveTo 400 628"},
                      {"TextOut 380 620 \"10\""},
                      {"MoveTo 550 348"},
                      {"TextOut 530 340 \"10\""},
                      {"MoveTo 700 628"},
                      {"TextOut 680 620 \"10\""},
                      {"TextOut 400 48 \"L 1:10\""},
                      {"TextOut 550 48 \"C 1:10\""},
                      {"TextOut 700 48 \"R 1:10\""},
                      // The axis from the zero row to the value 10.
                      {"LineTo 700 628"}},
        .lastLine = "TextOut 700 48 \"R 1:10\"",
        .fieldCases =
            {
                {{{Field::mRvalue, "10"}, {Field::bValue, "300"}},
                 {{&W::mRight, 56}, {&W::mLeft, 28}, {&W::mCenter, 18}, {&W::xRight, 500}}},
                {{{Field::mRvalue, "1"}, {Field::bValue, "150"}},
                 {{&W::mRight, 20}, {&W::mLeft, 20}, {&W::mCenter, 10}, {&W::xRight, 350}}},
                {{{Field::mRvalue, "-10"}, {Field::bValue, "150"}},
                 {{&W::mRight, -24}, {&W::mLeft, -24}, {&W::mCenter, -12}, {&W::xRight, 350}}},
                {{{Field::mRvalue, "10"}, {Field::bValue, "-151"}},
                 {{&W::mRight, 56},
                  {&W::mLeft, -55},
                  {&W::mCenter, -3080},
                  {&W::xRight, -151 + 200}}},
                // Negative moduli run the scales upward from the zero row.
                {{{Field::mRvalue, "-10"}}, {}, {{"MoveTo 400 -172"}}},
            },
        .failures =
            {
                {.fields = {{Field::bValue, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kBeforePrologue},
                {.fields = {{Field::mRvalue, "1.5"}},
                 .message = "\"1.5\" is an invalid integer",
                 .drawn = kBeforePrologue},
                {.fields = {{Field::bValue, "0"}}, .message = kByZero, .drawn = kBeforePrologue},
                {.fields = {{Field::mRvalue, "-4"}}, .message = kByZero, .drawn = kBeforePrologue},
                {.fields = {{Field::bValue, "-150"}}, .message = kByZero, .drawn = kBeforePrologue},
                {.fields = {{Field::bValue, "-149"}}, .message = kByZero, .drawn = kBeforePrologue},
                {.fields = {{Field::yDisp, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kAfterPrologue,
                 .vars = {{&W::iLeft, 0}}},
                // Value 0 still fits; value 1 lies at 4016 + 2147483000, past the 32-bit range.
                {.fields = {{Field::yDisp, "2147483000"}, {Field::mRvalue, "1000"}},
                 .message = "\"2147486976\" is an invalid integer",
                 .drew = {"MoveTo 400 2147483226"},
                 .vars = {{&W::iLeft, 1}}},
            },
    };
}

// The rows fit tan A = sin L × tan(15° × H) in logarithms, around the zero row 617 + 18 - 150 =
// 485: latitude 252 × log10(sin L), hours 252 × log10(tan(15° × H)), hour-line angle 126 ×
// log10(tan A). Since the gaps are equal, a straight line meets the center scale at the mean of
// the two outer rows, hence the halved modulus. For 30° and 3 hours the outer offsets are -76 and
// 0, and their mean -38 is 126 × log10(0.5).
ChartFigures hdial() {
    // mRvalue -3 and -5 lie on either side of -4, where the modulus is 0, and give 18 and -18;
    // with yDisp 0 those twins reflect about 635. In the range failures the offset plus yDisp is
    // rounded before 617 + 18 is added, in steps of 128 just below 2^31 and 256 beyond it. With
    // yDisp 2147483647, 34° lies 63.6 pixels up and rounds to 2^31 - 128. 35° lies 60.8 up and
    // rounds to 2^31 itself, one more than fits.
    return {
        .chart = "hdial",
        .captions = kCaptionsA,
        .title = "HORIZONTAL DIAL NOMOGRAM",
        .scaleColor = 255,
        .vars = {{&W::xRight, 350},
                 {&W::mRight, 252},
                 {&W::mLeft, 252},
                 {&W::mCenter, 126},
                 {&W::yBase, 617},
                 {&W::iLeft, 50},
                 {&W::iCenter, 80},
                 {&W::iRight, 21},
                 {&W::vLeft, 50.0F},
                 {&W::vCenter, 80.0F},
                 {&W::vRight, 5.25F}},
        // Each graduation: its tick, then its label where the scale's rule selects it.
        .sequences = {{"MoveTo 400 42", "LineTo 395 42", "TextOut 380 34 \"1\""},
                      {"MoveTo 400 218", "LineTo 395 218", "TextOut 380 210 \"5\""},
                      {"MoveTo 400 293", "LineTo 390 293", "TextOut 380 285 \"10\""},
                      {"MoveTo 400 456", "LineTo 390 456", "TextOut 380 448 \"50\""},
                      {"MoveTo 400 42", "LineTo 400 456", "TextOut 400 22 \"Latitude\""},
                      {"MoveTo 550 263", "LineTo 545 263", "TextOut 530 255 \"1\""},
                      {"MoveTo 550 580", "LineTo 540 580", "TextOut 530 572 \"80\""},
                      {"MoveTo 550 263", "LineTo 550 580", "TextOut 550 243 \"Local hour angle\""},
                      {"MoveTo 700 341", "LineTo 690 341", "TextOut 670 333 \"1.00\""},
                      {"MoveTo 700 485", "LineTo 690 485", "TextOut 670 477 \"3.00\""},
                      {"MoveTo 700 662", "LineTo 690 662", "MoveTo 700 187", "LineTo 700 662",
                       "TextOut 700 167 \"Hour from local noon\""}},
        // Ticks without a label: 15° latitude, 45° hour-line angle (on the zero row), a quarter
        // hour and 1.25 hours.
        .unlabelledTicks = {{"MoveTo 400 337", "LineTo 395 337"},
                            {"MoveTo 550 485", "LineTo 545 485"},
                            {"MoveTo 700 187", "LineTo 690 187"},
                            {"MoveTo 700 367", "LineTo 690 367"}},
        .columns = {{380,
                     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "40", "50"}},
                    {530,
                     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "40", "50",
                      "60", "70", "80"}},
                    {670, {"1.00", "2.00", "3.00", "4.00", "5.00"}}},
        .lastLine = "TextOut 700 167 \"Hour from local noon\"",
        .fieldCases = {{{{Field::mRvalue, "-5"}, {Field::yDisp, "0"}},
                        {{&W::mRight, -18}, {&W::mLeft, -18}, {&W::mCenter, -9}}},
                       // mRvalue -3 gives the same moduli with the positive sign.
                       {{{Field::mRvalue, "-3"}, {Field::yDisp, "0"}}, {{&W::mLeft, 18}}}},
        .twins = {{{{Field::mRvalue, "-3"}, {Field::yDisp, "0"}},
                   {{Field::mRvalue, "-5"}, {Field::yDisp, "0"}},
                   kMirroredAbout,
                   617 + 18}},
        .failures =
            {
                {.fields = {{Field::bValue, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::mRvalue, "1.5"}},
                 .message = "\"1.5\" is an invalid integer",
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::bValue, "0"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::mRvalue, "-4"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::bValue, "-150"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                // At the first latitude, after its value is stored.
                {.fields = {{Field::yDisp, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kAfterPrologue,
                 .vars = {{&W::iLeft, 1}}},
                // 1° lies 443 pixels above the zero row, past the 32-bit range from there.
                {.fields = {{Field::yDisp, "-2147483648"}},
                 .message = "\"-2147484160\" is an invalid integer",
                 .drawn = kAfterPrologue,
                 .vars = {{&W::iLeft, 1}}},
                // Latitudes up to 34° still round to 2147483520; 35° rounds to 2^31.
                {.fields = {{Field::yDisp, "2147483647"}},
                 .message = "\"2147483648\" is an invalid integer",
                 .drawn = kAfterPrologue + 34 * 2 + 12,
                 .vars = {{&W::iLeft, 35}}},
            },
    };
}

// Like hdial, but latitude enters by its cosine: the rows fit 428 + 324 × log10(cos L). So 1° is
// still on the zero row 560 + 18 - 150 = 428, and 85° lies 343 pixels up at row 85. Hours take 324
// × log10(tan(15° × H)), which puts 1 hour 185 up at 243, and the hour-line angle takes 162 ×
// log10(tan A). The moduli fit 18 × (mRvalue + 8): 324 for 10, 252 for 6, and 0 for -8, where the
// center division fails.
ChartFigures vdial() {
    // One list serves two columns, as latitude and hour-line angle are numbered alike: units to
    // 10, then tens to 80. The latitude ticks go on to 85° without a further number, so iLeft ends
    // at 85 while its column ends at 80.
    const Lines degrees{"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8", "9",
                        "10", "20", "30", "40", "50", "60", "70", "80"};
    // The twins use 18 × 3 = 54 and 18 × -3 = -54 and reflect about 560 + 18, the zero row for
    // yDisp 0. With yDisp at -2^31 a row leaves the range only when it rounds to the next step of
    // 256, so it must lie more than 128 pixels up. 66° is 126.6 up and rounds back to -2^31; 67°
    // is 132.2 up and rounds to -2147483904. Drawn by then are 66 ticks of two lines and 15
    // numbers, 1 to 10 and the tens to 60.
    return {
        .chart = "vdial",
        .captions = kCaptionsA,
        .title = "VERTICAL DIAL NOMOGRAM",
        .scaleColor = 255,
        .vars = {{&W::xRight, 350},
                 {&W::mRight, 324},
                 {&W::mLeft, 324},
                 {&W::mCenter, 162},
                 {&W::yBase, 560},
                 {&W::iLeft, 85},
                 {&W::iCenter, 80},
                 {&W::iRight, 21},
                 {&W::vLeft, 85.0F},
                 {&W::vCenter, 80.0F},
                 {&W::vRight, 5.25F}},
        // The latitude scale starts on the zero row 428 and rises to 85°, where its caption
        // stands.
        .opening = {"MoveTo 400 428", "LineTo 395 428", "TextOut 380 420 \"1\""},
        .sequences = {{"MoveTo 400 85", "LineTo 395 85", "MoveTo 400 428", "LineTo 400 85",
                       "TextOut 400 65 \"Latitude\""},
                      {"MoveTo 550 143", "LineTo 545 143", "TextOut 530 135 \"1\""},
                      {"MoveTo 550 550", "LineTo 540 550", "TextOut 530 542 \"80\"",
                       "MoveTo 550 143", "LineTo 550 550", "TextOut 550 123 \"Local hour angle\""},
                      {"MoveTo 700 243", "LineTo 690 243", "TextOut 660 235 \"1.00\""},
                      {"MoveTo 700 428", "LineTo 690 428", "TextOut 660 420 \"3.00\""},
                      {"MoveTo 700 655", "LineTo 690 655", "MoveTo 700 45", "LineTo 700 655",
                       "TextOut 700 25 \"Hour from local noon\""}},
        // Ticks without a label: 45° latitude, 45° hour-line angle on the zero row, a quarter
        // hour.
        .unlabelledTicks = {{"MoveTo 400 379", "LineTo 395 379"},
                            {"MoveTo 550 428", "LineTo 545 428"},
                            {"MoveTo 700 45", "LineTo 690 45"}},
        .columns = {{380, degrees},
                    {530, degrees},
                    {660, {"1.00", "2.00", "3.00", "4.00", "5.00"}}},
        .lastLine = "TextOut 700 25 \"Hour from local noon\"",
        .fieldCases =
            {// mRvalue 6 gives the horizontal dial's default moduli.
             {{{Field::mRvalue, "6"}}, {{&W::mRight, 252}, {&W::mLeft, 252}, {&W::mCenter, 126}}},
             {{{Field::mRvalue, "-11"}, {Field::yDisp, "0"}},
              {{&W::mRight, -54}, {&W::mLeft, -54}, {&W::mCenter, -27}}}},
        .twins = {{{{Field::mRvalue, "-5"}, {Field::yDisp, "0"}},
                   {{Field::mRvalue, "-11"}, {Field::yDisp, "0"}},
                   kMirroredAbout,
                   560 + 18}},
        .failures =
            {
                {.fields = {{Field::bValue, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::mRvalue, " 10 "}},
                 .message = "\" 10 \" is an invalid integer",
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::bValue, "0"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::mRvalue, "-8"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::bValue, "-150"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::yDisp, ""}},
                 .message = "\"\" is an invalid integer",
                 .drawn = kAfterPrologue,
                 .vars = {{&W::iLeft, 1}}},
                // Near the zero row the latitudes stay in range; 67° lies 132 pixels up, where the
                // position rounds past -2^31.
                {.fields = {{Field::yDisp, "-2147483648"}},
                 .message = "\"-2147483904\" is an invalid integer",
                 .drawn = kAfterPrologue + 66 * 2 + 15,
                 .vars = {{&W::iLeft, 67}}},
            },
    };
}

// The rows fit cos(15° × H) = tan(latitude) × tan(declination) around the zero row 690 + 18 - 150
// = 558. Both outer scales take 286 × log10(tan), so 1° stands at 55 on either; latitude 60°
// passes 45° and lies 68 pixels below the zero row at 626. The hours take 143 × log10(cos(15° ×
// H)) and climb as they grow, from 556 at 1 hour to 389 at 5.75. iCenter counts quarter hours: 23
// / 4 is the 5.75 in vCenter.
ChartFigures sunRiseSet() {
    // The right modulus fits 220 × (mRvalue + 3) / 10, which is 286 for 10, 44 for -1 and -44 for
    // -5. An unreadable mRvalue therefore leaves 220 in mLeft, with xRight already at 200 +
    // bValue. bValue -100 is legal although it swaps the scales: mLeft is 286 × 150 div -100 =
    // -429, the sum is -143, and mCenter is 286 × -429 div -143 = 858. The shifted twin moves by
    // 50 because yDisp goes from -150 to -100, with the moduli unchanged.
    return {
        .chart = "sunRiseSet",
        .captions = kCaptionsA,
        .title = "SUNRISE/SUNSET NOMOGRAM",
        .scaleColor = 255,
        .vars = {{&W::xRight, 350},
                 {&W::mRight, 286},
                 {&W::mLeft, 286},
                 {&W::mCenter, 143},
                 {&W::yBase, 690},
                 {&W::iLeft, 60},
                 {&W::iCenter, 23},
                 {&W::iRight, 24},
                 {&W::vLeft, 60.0F},
                 {&W::vCenter, 5.75F},
                 {&W::vRight, 24.0F}},
        .opening = {"MoveTo 400 55", "LineTo 395 55", "TextOut 380 47 \"1\""},
        .sequences = {{"MoveTo 400 626", "LineTo 390 626", "TextOut 380 618 \"60\"",
                       "MoveTo 400 55", "LineTo 400 626", "TextOut 400 35 \"Latitude\""},
                      {"MoveTo 550 556", "LineTo 540 556", "TextOut 530 548 \"1\""},
                      {"MoveTo 550 389", "LineTo 540 389", "MoveTo 550 556", "LineTo 550 389",
                       "TextOut 550 536 \"Hour from noon\""},
                      {"MoveTo 700 55", "LineTo 690 55", "TextOut 680 47 \"1\""},
                      {"MoveTo 700 457", "LineTo 690 457", "TextOut 680 449 \"24\"",
                       "MoveTo 700 55", "LineTo 700 457", "TextOut 700 35 \"Declination\""}},
        // A quarter hour lies below the axis, which starts at 1 hour.
        .unlabelledTicks = {{"MoveTo 550 558", "LineTo 540 558"}},
        .columns = {{380,
                     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "40", "50",
                      "60"}},
                    {530, {"1", "2", "3", "4", "5"}},
                    {680, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "24"}}},
        .lastLine = "TextOut 700 35 \"Declination\"",
        .fieldCases =
            {// A negative bValue puts the right scale left of the center one and still
             // draws.
             {{{Field::bValue, "-100"}},
              {{&W::xRight, 100}, {&W::mLeft, -429}, {&W::mCenter, 858}},
              {},
              "TextOut 450 35 \"Declination\""},
             {{{Field::mRvalue, "-5"}, {Field::yDisp, "0"}},
              {{&W::mRight, -44}, {&W::mLeft, -44}, {&W::mCenter, -22}}}},
        .twins = {{{}, {{Field::yDisp, "-100"}}, kShiftedBy, 50},
                  {{{Field::mRvalue, "-1"}, {Field::yDisp, "0"}},
                   {{Field::mRvalue, "-5"}, {Field::yDisp, "0"}},
                   kMirroredAbout,
                   690 + 18}},
        .failures =
            {
                {.fields = {{Field::bValue, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                // The factor waits in mLeft while mRvalue is read.
                {.fields = {{Field::mRvalue, "x"}},
                 .message = "\"x\" is an invalid integer",
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}, {&W::mLeft, 220}, {&W::xRight, 350}}},
                {.fields = {{Field::bValue, "0"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::mRvalue, "-3"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::bValue, "-150"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::yDisp, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kAfterPrologue,
                 .vars = {{&W::iLeft, 1}}},
                // 1° latitude lies 503 pixels above the zero row, past the 32-bit range from
                // there.
                {.fields = {{Field::yDisp, "-2147483648"}},
                 .message = "\"-2147484160\" is an invalid integer",
                 .drawn = kAfterPrologue,
                 .vars = {{&W::iLeft, 1}}},
            },
    };
}

// The right gap is 300 against 150 on the left, so a straight line meets the center at two thirds
// of the left offset plus one third of the right. The rows fit distance = tan(declination) /
// cos(15° × H) around 640 + 18 - 150 = 508. Hours take -127 × log10(cos(15° × H)) and run down, 5
// hours to 583. Distances take 84 × log10(d), with 0.1 at 424 and 1 on the zero row. Declinations
// take 255 × log10(tan), with 1° 448 pixels up at 60.
ChartFigures mPdial() {
    // Here gapRight fits bValue + 150, so the two failing values differ from those of the other
    // charts: -150 makes the gap 0, and -300 makes it -150, which turns mLeft into -255 against
    // mRight 255. The right modulus fits 150 × (mRvalue + 7) / 10, with the 150 waiting in mLeft.
    // In the range failure the hours run down from the zero row and the distances climb at most 84
    // pixels, less than half a rounding step of 256, so the first declination is the first row to
    // leave the range.
    return {
        .chart = "mPdial",
        .captions = kCaptionsA,
        .title = "POLAR/MERIDIAN DIAL NOMOGRAM",
        .scaleColor = 255,
        // The hour scale counts with iCenter, the distance scale with iLeft; both keep the
        // counter.
        .vars = {{&W::xRight, 500},
                 {&W::gapRight, 300},
                 {&W::mRight, 255},
                 {&W::mLeft, 127},
                 {&W::mCenter, 84},
                 {&W::yBase, 640},
                 {&W::iCenter, 23},
                 {&W::vCenter, 23.0F},
                 {&W::iLeft, 60},
                 {&W::vLeft, 60.0F},
                 {&W::iRight, 24},
                 {&W::vRight, 24.0F}},
        // A quarter hour: a tick without labels.
        .opening = {"MoveTo 400 508"},
        .sequences = {{"MoveTo 400 510", "LineTo 390 510", "TextOut 370 502 \"1.00\"",
                       "TextOut 430 502 \"0.27\""},
                      {"MoveTo 400 583", "LineTo 390 583", "TextOut 370 575 \"5.00\"",
                       "TextOut 430 575 \"3.73\""},
                      {"MoveTo 400 658", "LineTo 390 658", "MoveTo 400 508", "LineTo 400 658",
                       "TextOut 370 468 \"Hour from noon\"", "TextOut 400 488 \"Dist to hr.ln\""},
                      {"MoveTo 550 424", "LineTo 545 424", "TextOut 530 416 \"0.1\""},
                      {"MoveTo 550 508", "LineTo 540 508", "TextOut 530 500 \"1\""},
                      {"MoveTo 550 573", "LineTo 540 573", "TextOut 530 565 \"6\"",
                       "MoveTo 550 424", "LineTo 550 573", "TextOut 550 404 \"Cal pt dist\"",
                       "TextOut 550 364 \"Consider type 2 nomogram\""},
                      {"MoveTo 850 60", "LineTo 840 60", "TextOut 830 52 \"1\""},
                      {"MoveTo 850 418", "LineTo 840 418", "TextOut 830 410 \"24\"",
                       "MoveTo 850 60", "LineTo 850 418", "TextOut 850 40 \"Declination\""}},
        .unlabelledTicks = {{"MoveTo 400 508", "LineTo 390 508"}},
        .columns = {{370, {"1.00", "2.00", "3.00", "4.00", "5.00", "Hour from noon"}},
                    {430, {"0.27", "0.58", "1.00", "1.73", "3.73"}},
                    {530, {"0.1", "1", "2", "3", "4", "5", "6"}},
                    {830, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "24"}}},
        // Whole distances get the long ticks.
        .counts = {{"LineTo 540 ", 6}, {"LineTo 545 ", 54}},
        .lastLine = "TextOut 850 40 \"Declination\"",
        .fieldCases = {{{{Field::mRvalue, "-17"}, {Field::yDisp, "0"}},
                        {{&W::mRight, -150}, {&W::mLeft, -75}, {&W::mCenter, -50}}}},
        .twins = {{{{Field::mRvalue, "3"}, {Field::yDisp, "0"}},
                   {{Field::mRvalue, "-17"}, {Field::yDisp, "0"}},
                   kMirroredAbout,
                   640 + 18}},
        .failures =
            {
                {.fields = {{Field::bValue, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iCenter, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                // The factor waits in mLeft while mRvalue is read.
                {.fields = {{Field::mRvalue, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iCenter, 0},
                          {&W::iLeft, 0},
                          {&W::iRight, 0},
                          {&W::mLeft, 150},
                          {&W::xRight, 500}}},
                {.fields = {{Field::bValue, "-150"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iCenter, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::mRvalue, "-7"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iCenter, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::bValue, "-300"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::iCenter, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                // At the first hour, counted with iCenter.
                {.fields = {{Field::yDisp, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kAfterPrologue,
                 .vars = {{&W::iCenter, 1}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                // The hours and distances stay within 85 pixels of the zero row and in range; 1°
                // of declination lies 448 pixels up, past -2^31.
                {.fields = {{Field::yDisp, "-2147483648"}},
                 .message = "\"-2147484160\" is an invalid integer",
                 .drawn = kAfterPrologue + (23 * 2 + 10 + 4) + (60 * 2 + 7 + 4),
                 .vars = {{&W::iCenter, 23}, {&W::iLeft, 60}, {&W::iRight, 1}}},
            },
    };
}

// The rows fit tan SD = sin(wall declination) / tan(latitude) around the zero row 600 + 18 - 150 =
// 468. The division turns the latitude's sign: -315 × log10(tan L) puts 20° below the zero row at
// 606 and 60° above it at 393. SD takes 157 × log10(tan), from 192 at 1° to 505 at 60°, and wall
// declination 315 × log10(sin), from 64 at 3° to 459 at 70°. mCenter is 315 × 315 div 630, with
// the half cut off.
ChartFigures vdecSD() {
    // In the failures mLeft tells how far the setup got: 0 before bValue is read, the factor 150
    // while mRight is formed, and -315 once the left modulus is stored and the center division
    // fails. mRight fits 15 × (mRvalue + 11), hence 0 for -11. The 95 lines are 41 latitude ticks
    // of two, two more at each of five tens, the axis and a caption. The 130 are 60 SD ticks of
    // two, seven numbers and the same three. Wall declination 3° then lies 156 pixels past -2^31
    // and rounds to 256 past it.
    return {
        .chart = "vdecSD",
        .captions = kCaptionsA,
        .title = "VERTICAL DECLINER SD",
        .scaleColor = 255,
        .earlier = earlierCounters(),
        .vars = {{&W::xLeft, 50},
                 {&W::xCenter, 200},
                 {&W::xRight, 350},
                 {&W::gapLeft, 150},
                 {&W::gapRight, 150},
                 {&W::mRight, 315},
                 {&W::mLeft, 315},
                 {&W::mCenter, 157},
                 {&W::yBase, 600},
                 {&W::iLeft, 60},
                 {&W::vLeft, 60.0F},
                 {&W::iRight, 70},
                 {&W::vRight, 70.0F}},
        .allVars = true,
        .sequences =
            {
                // Latitude: the tens carry a 10-pixel tick continued to 20 and a number 30 pixels
                // left.
                {"MoveTo 400 606", "LineTo 390 606", "LineTo 380 606", "TextOut 370 598 \"20\"",
                 "MoveTo 400 599", "LineTo 390 599", "MoveTo 400 592"},
                {"MoveTo 400 543", "LineTo 390 543", "LineTo 380 543", "TextOut 370 535 \"30\""},
                // 60° at the top, the axis up from 20°, the caption 40 pixels above 60°; then SD
                // 1° with a short tick and its number, 2° with neither.
                {"MoveTo 400 393", "LineTo 390 393", "LineTo 380 393", "TextOut 370 385 \"60\"",
                 "MoveTo 400 606", "LineTo 400 393", "TextOut 370 353 \"Latitude:\"",
                 "MoveTo 550 192", "LineTo 545 192", "TextOut 530 184 \"1\"", "MoveTo 550 239",
                 "LineTo 545 239"},
                // SD 10° has a long tick and one number.
                {"MoveTo 550 350", "LineTo 540 350", "TextOut 530 342 \"10\"", "MoveTo 550 356"},
                {"MoveTo 550 505", "LineTo 540 505", "TextOut 530 497 \"60\"", "MoveTo 550 192",
                 "LineTo 550 505", "TextOut 550 172 \"SD:\"", "MoveTo 700 64", "LineTo 690 64",
                 "MoveTo 700 104"},
                // Wall declination: the tens are continued to 15 pixels, numbered 40 pixels left.
                {"MoveTo 700 228", "LineTo 690 228", "LineTo 685 228", "TextOut 660 220 \"10\""},
                {"MoveTo 700 459", "LineTo 690 459", "LineTo 685 459", "TextOut 660 451 \"70\"",
                 "MoveTo 700 64", "LineTo 700 459", "TextOut 700 44 \"Wall Declination\""},
            },
        .lastLine = "TextOut 700 44 \"Wall Declination\"",
        .spans = {{ScaleRole::Left, 20, 60, 41},
                  {ScaleRole::Center, 1, 60, 60},
                  {ScaleRole::Right, 3, 70, 68}},
        // mRvalue -32 gives mRight -315, mLeft -315 and mCenter -157: the defaults negated.
        .twins = {{{}, {{Field::mRvalue, "-32"}}, kMirroredAbout, 600 + 18 - 150}},
        .failures =
            {
                {.fields = {{Field::bValue, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                // mLeft holds 150 while mRight is formed.
                {.fields = {{Field::mRvalue, "1.5"}},
                 .message = "\"1.5\" is an invalid integer",
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 150}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::bValue, "0"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 150}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::mRvalue, "-11"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::bValue, "-150"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, -315}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::yDisp, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kAfterPrologue,
                 .vars = {{&W::mLeft, 315}, {&W::iLeft, 20}, {&W::iRight, 0}}},
                // Latitude and SD fit; the first wall declination lies past the 32-bit range.
                {.fields = {{Field::yDisp, "-2147483400"}},
                 .message = "\"-2147483904\" is an invalid integer",
                 .drawn = kAfterPrologue + 95 + 130,
                 .vars = {{&W::mLeft, 315}, {&W::iLeft, 60}, {&W::iRight, 3}}},
            },
    };
}

// The rows fit sin SH = cos(latitude) × cos(wall declination). No sine or cosine exceeds 1, so no
// logarithm is positive and all three scales stand above the zero row, 450 + 18 - 150 + 200 = 518.
// Latitude and wall declination share the modulus 1500 and the function log10(cos), so 60° lies
// 452 pixels up at row 66 on both. SH takes 750 × log10(sin), from 78 at 15° to 471 at 60°. The
// moduli fit 150 × mRvalue, which is why mRvalue 0 leaves a sum of 0 to divide by.
ChartFigures vdecSH() {
    // The extra 200 belongs to the sum that is rounded, as the range failure shows. -2147483600 +
    // 200 less the 378.6 pixels of 56° is 131 past -2^31, over half a step of 256, and rounds to
    // -2147483904. 55° is 114 past and rounds back into range. Drawn before that are the 36
    // latitudes from 20° to 55°, two lines each, and a second stroke and a number at 20°, 30°, 40°
    // and 50°. Mirroring has to use the lowered row 518 as well, not 318.
    return {
        .chart = "vdecSH",
        .captions = kCaptionsA,
        .title = "VERTICAL DECLINER SH",
        .scaleColor = 255,
        .earlier = earlierCounters(),
        .vars = {{&W::xLeft, 50},
                 {&W::xCenter, 200},
                 {&W::xRight, 350},
                 {&W::gapLeft, 150},
                 {&W::gapRight, 150},
                 {&W::mRight, 1500},
                 {&W::mLeft, 1500},
                 {&W::mCenter, 750},
                 {&W::yBase, 450},
                 {&W::iLeft, 60},
                 {&W::vLeft, 60.0F},
                 {&W::iRight, 60},
                 {&W::vRight, 60.0F}},
        .allVars = true,
        // Every row stands 200 pixels lower than yBase + 18 + yDisp alone would put it.
        .sequences =
            {
                {"MoveTo 400 477", "LineTo 390 477", "LineTo 380 477", "TextOut 370 469 \"20\"",
                 "MoveTo 400 473", "LineTo 390 473"},
                {"MoveTo 400 344", "LineTo 390 344", "LineTo 380 344", "TextOut 370 336 \"40\""},
                // Latitude 60° at the top, its axis and caption; SH starts at 15° with a short
                // tick and no number.
                {"MoveTo 400 66", "LineTo 390 66", "LineTo 380 66", "TextOut 370 58 \"60\"",
                 "MoveTo 400 477", "LineTo 400 66", "TextOut 370 26 \"Latitude:\"", "MoveTo 550 78",
                 "LineTo 545 78", "MoveTo 550 98"},
                {"MoveTo 550 169", "LineTo 540 169", "TextOut 530 161 \"20\""},
                {"MoveTo 550 471", "LineTo 540 471", "TextOut 530 463 \"60\"", "MoveTo 550 78",
                 "LineTo 550 471", "TextOut 550 58 \"SH:\""},
                // Wall declination: the tens are continued to 20 pixels and numbered 30 pixels
                // left.
                {"MoveTo 700 508", "LineTo 690 508", "LineTo 680 508", "TextOut 670 500 \"10\"",
                 "MoveTo 700 506", "LineTo 690 506"},
                {"MoveTo 700 424", "LineTo 690 424", "LineTo 680 424", "TextOut 670 416 \"30\""},
                // Its caption stands over the 60° top, its last value.
                {"MoveTo 700 66", "LineTo 690 66", "LineTo 680 66", "TextOut 670 58 \"60\"",
                 "MoveTo 700 508", "LineTo 700 66", "TextOut 700 46 \"Wall Declination\""},
            },
        .lastLine = "TextOut 700 46 \"Wall Declination\"",
        .spans = {{ScaleRole::Left, 20, 60, 41},
                  {ScaleRole::Center, 15, 60, 46},
                  {ScaleRole::Right, 10, 60, 51}},
        .fieldCases = {{{{Field::mRvalue, "-10"}}, {{&W::mCenter, -750}}}},
        // The negated moduli mirror it about the lowered zero row.
        .twins = {{{}, {{Field::mRvalue, "-10"}}, kMirroredAbout, 450 + 18 - 150 + 200}},
        .failures =
            {
                {.fields = {{Field::bValue, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 0}, {&W::iLeft, 0}}},
                // mLeft holds 150, not the 1500 formed from it.
                {.fields = {{Field::mRvalue, "1.5"}},
                 .message = "\"1.5\" is an invalid integer",
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 150}, {&W::iLeft, 0}}},
                {.fields = {{Field::bValue, "0"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 150}, {&W::iLeft, 0}}},
                // mRvalue 0 is no ordinary value here: both moduli are 0.
                {.fields = {{Field::mRvalue, "0"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 0}, {&W::iLeft, 0}}},
                {.fields = {{Field::bValue, "-150"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, -1500}, {&W::iLeft, 0}}},
                {.fields = {{Field::yDisp, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kAfterPrologue,
                 .vars = {{&W::mLeft, 1500}, {&W::iLeft, 20}}},
                // Latitude 56° lies past the 32-bit range; 20° to 55° were drawn.
                {.fields = {{Field::yDisp, "-2147483600"}},
                 .message = "\"-2147483904\" is an invalid integer",
                 .drawn = kAfterPrologue + 36 * 2 + 4 * 2,
                 .vars = {{&W::mLeft, 1500}, {&W::iLeft, 56}}},
            },
    };
}

// The rows fit tan DL = tan(wall declination) / sin(latitude) around the zero row 620 + 18 - 150 =
// 488. Latitude takes -345 × log10(sin L), so 30° lies 104 pixels below at 592 and 80° only 2
// below at 490: the whole scale is 102 pixels long. DL takes 172 × log10(tan), from 186 to 529,
// and wall declination 345 × log10(tan), from 46 at 3° to 570 at 60°. mRight fits 15 × (mRvalue +
// 13), giving 345 for 10 and -345 for -36.
ChartFigures vdecDL() {
    // bValue -149 divides by zero only together with a small modulus: mRvalue -12 makes mRight 15,
    // and the cut quotient -15 cancels it. With the default 345 the quotient would be -347 and the
    // sum -2, which divides. The 117 lines are 51 latitude ticks of two, two more at each of six
    // tens, the axis and a caption; the 130 are DL's 60 ticks of two, seven numbers and the same
    // three. DL 1° is 54 pixels past -2^31 and rounds back; wall declination 3° is 194 past and
    // does not.
    return {
        .chart = "vdecDL",
        .captions = kCaptionsA,
        .title = "VERTICAL DECLINER DL",
        .scaleColor = 255,
        .earlier = earlierCounters(),
        .vars = {{&W::xLeft, 50},
                 {&W::xCenter, 200},
                 {&W::xRight, 350},
                 {&W::gapLeft, 150},
                 {&W::gapRight, 150},
                 {&W::mRight, 345},
                 {&W::mLeft, 345},
                 {&W::mCenter, 172},
                 {&W::yBase, 620},
                 {&W::iLeft, 60},
                 {&W::vLeft, 60.0F},
                 {&W::iRight, 60},
                 {&W::vRight, 60.0F}},
        .allVars = true,
        .sequences =
            {
                // Latitude 30° at the bottom: its tick continued to 20 pixels, its number 30
                // pixels left.
                {"MoveTo 400 592", "LineTo 390 592", "LineTo 380 592", "TextOut 370 584 \"30\"",
                 "MoveTo 400 587", "LineTo 390 587"},
                // 80° at the top, the axis up from 30°, the caption 40 pixels above 80°; DL 1°
                // with a short tick and a number, 2° with neither.
                {"MoveTo 400 490", "LineTo 390 490", "LineTo 380 490", "TextOut 370 482 \"80\"",
                 "MoveTo 400 592", "LineTo 400 490", "TextOut 370 450 \"Latitude:\"",
                 "MoveTo 550 186", "LineTo 545 186", "TextOut 530 178 \"1\"", "MoveTo 550 237",
                 "LineTo 545 237"},
                // DL 10° has a long tick, no second stroke and one number.
                {"MoveTo 550 358", "LineTo 540 358", "TextOut 530 350 \"10\"", "MoveTo 550 366"},
                {"MoveTo 550 529", "LineTo 540 529", "TextOut 530 521 \"60\"", "MoveTo 550 186",
                 "LineTo 550 529", "TextOut 550 166 \"DL:\"", "MoveTo 700 46", "LineTo 690 46"},
                // Wall declination: the tens continued to 20 pixels, numbered 40 pixels left.
                {"MoveTo 700 228", "LineTo 690 228", "LineTo 680 228", "TextOut 660 220 \"10\"",
                 "MoveTo 700 243"},
                {"MoveTo 700 570", "LineTo 690 570", "LineTo 680 570", "TextOut 660 562 \"60\"",
                 "MoveTo 700 46", "LineTo 700 570", "TextOut 700 26 \"Wall Declination\""},
            },
        .lastLine = "TextOut 700 26 \"Wall Declination\"",
        .spans = {{ScaleRole::Left, 30, 80, 51},
                  {ScaleRole::Center, 1, 60, 60},
                  {ScaleRole::Right, 3, 60, 58}},
        // yDisp moves the picture; mRvalue -36 gives mRight -345, mLeft -345 and mCenter -172,
        // the defaults negated, which mirror it.
        .twins = {{{}, {{Field::yDisp, "-100"}}, kShiftedBy, 50},
                  {{}, {{Field::mRvalue, "-36"}}, kMirroredAbout, 620 + 18 - 150}},
        .failures =
            {
                {.fields = {{Field::bValue, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::mRvalue, " 1 "}},
                 .message = "\" 1 \" is an invalid integer",
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 150}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::bValue, "0"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 150}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::mRvalue, "-13"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::bValue, "-150"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, -345}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                // mRight 15, and 15 × 150 div -149 is -15.
                {.fields = {{Field::mRvalue, "-12"}, {Field::bValue, "-149"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, -15}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::yDisp, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kAfterPrologue,
                 .vars = {{&W::mLeft, 345}, {&W::iLeft, 30}, {&W::iRight, 0}}},
                // Latitude and DL fit; the first wall declination lies past the 32-bit range.
                {.fields = {{Field::yDisp, "-2147483400"}},
                 .message = "\"-2147483904\" is an invalid integer",
                 .drawn = kAfterPrologue + 117 + 130,
                 .vars = {{&W::mLeft, 345}, {&W::iLeft, 60}, {&W::iRight, 3}}},
            },
    };
}

// The rows fit Y = sin(latitude) × cos(15° × H) with the sign turned: an offset is minus the
// modulus times the logarithm, so the zero row 200 + 18 - 150 = 68 is the top and smaller values
// lie lower. Latitude 5° is 583 pixels down at 651, and Y = 0.1 is 275 down at 343. The numbers at
// x 405 and 705 do not set a tick's place: they give sin L and sin(15° × H), while the hour tick
// itself is placed by the cosine.
ChartFigures anaXY() {
    // The right modulus fits 55 × mRvalue, so at the default it equals the factor 550 held in
    // mLeft beforehand. The 550 after a bad mRvalue or bValue 0 is that factor, while -550 for
    // bValue -150 is a finished modulus. In the range failure bValue 1500 cuts mLeft to 55, which
    // keeps 5° only 58 pixels down and in range. On the hour scale 3 hours is 83 down and rounds
    // to 2147483520; 3.25 hours is 99.5 down and rounds to 2^31, so iRight stops at 13 quarters.
    return {
        .chart = "anaXY",
        .captions = kCaptionsA,
        .title = "ANALEMMATIC: X:Y and m (minor radius) DIAL NOMOGRAM",
        .scaleColor = 255,
        .vars = {{&W::xLeft, 50},
                 {&W::xCenter, 200},
                 {&W::xRight, 350},
                 {&W::gapLeft, 150},
                 {&W::gapRight, 150},
                 {&W::mRight, 550},
                 {&W::mLeft, 550},
                 {&W::mCenter, 275},
                 {&W::yBase, 200},
                 {&W::iLeft, 80},
                 {&W::vLeft, 80.0F},
                 {&W::iRight, 21},
                 {&W::vRight, 5.25F},
                 {&W::iCenter, 50},
                 {&W::vCenter, 1.0F}},
        .allVars = true,
        .sequences =
            {
                // Latitude 5° at the bottom: a short tick, the latitude, then the minor radius
                // sin 5°.
                {"MoveTo 400 651", "LineTo 395 651", "TextOut 380 643 \"5\"",
                 "TextOut 405 643 \"0.087\"", "MoveTo 400 607", "LineTo 395 607",
                 "TextOut 380 599 \"6\"", "TextOut 405 599 \"0.105\"", "MoveTo 400 571",
                 "LineTo 395 571", "MoveTo 400 539"},
                {"MoveTo 400 486", "LineTo 390 486", "TextOut 380 478 \"10\"",
                 "TextOut 405 478 \"0.174\""},
                {"TextOut 380 124 \"50\"", "TextOut 405 124 \"0.766\""},
                // 80° at the top, the axis, the three captions over it; then the hour scale,
                // drawn before the center one.
                {"MoveTo 400 72", "LineTo 390 72", "TextOut 380 64 \"80\"",
                 "TextOut 405 64 \"0.985\"", "MoveTo 400 651", "LineTo 400 72",
                 "TextOut 360 22 \"Latitude\"", "TextOut 410 32 \"m (minor N or\"",
                 "TextOut 410 47 \"S radius) \"", "MoveTo 700 69", "LineTo 690 69",
                 "MoveTo 700 70"},
                // Whole hours: a tick continued to 20 pixels, the hour, then X = sin(15° × H).
                {"MoveTo 700 151", "LineTo 690 151", "LineTo 680 151", "TextOut 660 143 \"3.00\"",
                 "TextOut 705 143 \"0.707\"", "MoveTo 700 167"},
                {"MoveTo 700 391", "LineTo 690 391", "LineTo 680 391", "TextOut 660 383 \"5.00\"",
                 "TextOut 705 383 \"0.966\"", "MoveTo 700 458", "LineTo 690 458", "MoveTo 700 69",
                 "LineTo 700 458", "TextOut 640 34 \"Hour from\"", "TextOut 640 49 \"local noon\"",
                 "TextOut 710 49 \"X from N:S line\"", "MoveTo 550 535", "LineTo 545 535",
                 "TextOut 500 527 \"0.020\""},
                {"MoveTo 550 343", "LineTo 540 343", "TextOut 500 335 \"0.100\""},
                // The center axis runs from 0.02 up to 1; the captions hang below the scale.
                {"MoveTo 550 68", "LineTo 540 68", "TextOut 500 60 \"1.000\"", "MoveTo 550 535",
                 "LineTo 550 68", "TextOut 550 561 \"Y from E:W equinox line\"",
                 "TextOut 550 581 \"This all assumes a M (major radius) E or W\"",
                 "TextOut 550 596 \"to N|S line of 1\""},
            },
        .columns = {{380, {"5", "6", "10", "20", "30", "40", "50", "60", "70", "80"}},
                    {660, {"1.00", "2.00", "3.00", "4.00", "5.00"}},
                    {500,
                     {"0.020", "0.040", "0.060", "0.080", "0.100", "0.120", "0.140", "0.160",
                      "0.180", "0.200", "0.300", "0.400", "0.500", "0.600", "0.700", "0.800",
                      "0.900", "1.000"}}},
        // Long center ticks on the tenths 0.1 to 1 only.
        .counts = {{"LineTo 540 ", 10}},
        .lastLine = "TextOut 550 596 \"to N|S line of 1\"",
        .spans = {{ScaleRole::Left, 5, 80, 76},
                  {ScaleRole::Right, 0.25L, 5.25L, 21},
                  {ScaleRole::Center, 0.02L, 1, 50}},
        .fieldCases = {{{{Field::mRvalue, "-10"}}, {{&W::mCenter, -275}}}},
        .twins = {{{}, {{Field::mRvalue, "-10"}}, kMirroredAbout, 200 + 18 - 150}},
        .failures =
            {
                {.fields = {{Field::bValue, ""}},
                 .message = "\"\" is an invalid integer",
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::mRvalue, "1.5"}},
                 .message = "\"1.5\" is an invalid integer",
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 550}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::bValue, "0"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 550}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::mRvalue, "0"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::bValue, "-150"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, -550}, {&W::iLeft, 0}, {&W::iRight, 0}}},
                {.fields = {{Field::yDisp, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kAfterPrologue,
                 .vars = {{&W::mLeft, 550}, {&W::iLeft, 5}, {&W::iRight, 0}}},
                // With mLeft 55 the latitude scale fits; 3.25 h lies past the 32-bit range.
                {.fields = {{Field::bValue, "1500"}, {Field::yDisp, "2147483500"}},
                 .message = "\"2147483648\" is an invalid integer",
                 .drawn = kAfterPrologue + 177 + 33,
                 .vars = {{&W::mLeft, 55}, {&W::iLeft, 80}, {&W::iRight, 13}}},
            },
    };
}

// The rows fit distance = tan(declination) × cos(latitude), again with the sign turned, below the
// zero row 180 + 18 - 150 = 48. Latitude takes -330 × log10(cos L) and runs down, from 50 at 10°
// to 299 at 80°; the second number beside it is sin L, which does not place the tick. Declination
// takes -330 × log10(tan D) and climbs as it grows, from 628 at 1° to 164 at 24°. The center takes
// -165 × log10, with 0.02 at 328 and 1 on the zero row.
ChartFigures anaGnomon() {
    // The right modulus fits 55 × (mRvalue - 4), 330 for 10 and 0 for 4, so here the factor 550
    // left in mLeft by an early failure differs from the finished 330. The twin changes yDisp from
    // -150 to 0 and nothing else, so the picture moves by 150. With yDisp 2147483500, 56° is 83.3
    // pixels down, just short of the midpoint 2^31 - 64, and rounds into range; 57° is 87.1 down
    // and rounds to 2^31. The 47 ticks drawn run from 10° to 56°, and four tens carry two numbers
    // each.
    return {
        .chart = "anaGnomon",
        .captions = kCaptionsA,
        .title = "ANALEMMATIC: calendar on N|S line, and m (minor radius) DIAL NOMOGRAM",
        .scaleColor = 255,
        .vars = {{&W::xLeft, 50},
                 {&W::xCenter, 200},
                 {&W::xRight, 350},
                 {&W::gapLeft, 150},
                 {&W::gapRight, 150},
                 {&W::mRight, 330},
                 {&W::mLeft, 330},
                 {&W::mCenter, 165},
                 {&W::yBase, 180},
                 {&W::iLeft, 80},
                 {&W::vLeft, 80.0F},
                 {&W::iRight, 24},
                 {&W::vRight, 24.0F},
                 {&W::iCenter, 50},
                 {&W::vCenter, 1.0F}},
        .allVars = true,
        .sequences =
            {
                // Latitude 10° at the top: a long tick and no number; 11° a short one.
                {"MoveTo 400 50", "LineTo 390 50", "MoveTo 400 51", "LineTo 395 51"},
                {"MoveTo 400 57", "LineTo 390 57", "TextOut 380 49 \"20\"",
                 "TextOut 405 49 \"0.342\""},
                {"TextOut 380 78 \"40\"", "TextOut 405 78 \"0.643\""},
                // 80° at the bottom, the axis down from 10°, "Latitude" over the top and the
                // minor-radius caption under the bottom; then the declination scale, drawn
                // before the center one.
                {"MoveTo 400 299", "LineTo 390 299", "TextOut 380 291 \"80\"",
                 "TextOut 405 291 \"0.985\"", "MoveTo 400 50", "LineTo 400 299",
                 "TextOut 360 30 \"Latitude\"", "TextOut 405 314 \"m (minor\"",
                 "TextOut 405 329 \"N or S\"", "TextOut 405 344 \"radius) \"", "MoveTo 700 628",
                 "LineTo 690 628", "LineTo 680 628", "TextOut 660 620 \"1.00\""},
                // Numbered declinations carry a tick continued to 20 pixels; the others a
                // 10-pixel one.
                {"MoveTo 700 297", "LineTo 690 297", "LineTo 680 297", "TextOut 660 289 \"10.00\"",
                 "MoveTo 700 283", "LineTo 690 283", "MoveTo 700 270"},
                {"MoveTo 700 193", "LineTo 690 193", "LineTo 680 193", "TextOut 660 185 \"20.00\"",
                 "MoveTo 700 185"},
                // 24° at the top, unnumbered; the axis from 1°; "Declination" 60 pixels left of
                // the line.
                {"MoveTo 700 164", "LineTo 690 164", "MoveTo 700 628", "LineTo 700 164",
                 "TextOut 640 149 \"Declination\"", "MoveTo 550 328"},
                {"MoveTo 550 213", "LineTo 540 213", "TextOut 500 205 \"0.100\"", "MoveTo 550 200",
                 "LineTo 545 200", "MoveTo 550 189"},
                {"MoveTo 550 48", "LineTo 540 48", "TextOut 500 40 \"1.000\"", "MoveTo 550 328",
                 "LineTo 550 48", "TextOut 490 348 \"calendar N or S\"",
                 "TextOut 490 363 \"from equinox line\"", "TextOut 490 378 \"but on N|S line\"",
                 "TextOut 390 468 \"This all assumes a M (major radius) E or W\"",
                 "TextOut 390 483 \"to N|S line of 1\""},
            },
        .columns = {{380, {"20", "30", "40", "50", "60", "70", "80"}},
                    {660,
                     {"1.00", "2.00", "3.00", "4.00", "5.00", "6.00", "7.00", "8.00", "9.00",
                      "10.00", "15.00", "20.00"}},
                    {500,
                     {"0.020", "0.040", "0.060", "0.080", "0.100", "0.200", "0.300", "0.400",
                      "0.500", "0.600", "0.700", "0.800", "0.900", "1.000"}}},
        .counts = {{"LineTo 540 ", 10}},
        .lastLine = "TextOut 390 483 \"to N|S line of 1\"",
        .spans = {{ScaleRole::Left, 10, 80, 71},
                  {ScaleRole::Right, 1, 24, 24},
                  {ScaleRole::Center, 0.02L, 1, 50}},
        .twins = {{{}, {{Field::yDisp, "0"}}, kShiftedBy, 150}},
        .failures =
            {
                {.fields = {{Field::bValue, "1e3"}},
                 .message = "\"1e3\" is an invalid integer",
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 0}, {&W::iLeft, 0}}},
                {.fields = {{Field::mRvalue, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 550}, {&W::iLeft, 0}}},
                {.fields = {{Field::bValue, "0"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 550}, {&W::iLeft, 0}}},
                {.fields = {{Field::mRvalue, "4"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, 0}, {&W::iLeft, 0}}},
                {.fields = {{Field::bValue, "-150"}},
                 .message = kByZero,
                 .drawn = kBeforePrologue,
                 .vars = {{&W::mLeft, -330}, {&W::iLeft, 0}}},
                {.fields = {{Field::yDisp, "abc"}},
                 .message = kNotAnInteger,
                 .drawn = kAfterPrologue,
                 .vars = {{&W::mLeft, 330}, {&W::iLeft, 10}}},
                // Latitude 57° lies past the 32-bit range; 10° to 56° were drawn, 20° to 50°
                // numbered.
                {.fields = {{Field::yDisp, "2147483500"}},
                 .message = "\"2147483648\" is an invalid integer",
                 .drawn = kAfterPrologue + 47 * 2 + 4 * 2,
                 .vars = {{&W::mLeft, 330}, {&W::iLeft, 57}}},
            },
    };
}

} // namespace

// The one function here with external linkage; the chart functions above are local to this source.
// A call builds the records anew and returns them by value, so a caller owns its copy and may
// change it without affecting another.
std::vector<ChartFigures> parallelFigures() {
    // A chart function takes part only once it is called in this list, and the vector keeps the
    // order written here. The braced list copies its elements into the vector, so ChartFigures has
    // to stay copyable.
    return {testType1(), hdial(),  vdial(),  sunRiseSet(), mPdial(),
            vdecSD(),    vdecSH(), vdecDL(), anaXY(),      anaGnomon()};
}

} // namespace nomogram::testing
