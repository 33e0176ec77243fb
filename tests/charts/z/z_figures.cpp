#include "support/chart_figures.h"

#include <cmath>
#include <string>
#include <vector>

namespace nomogram::testing {
namespace {

using W = WorkingVariables;

const std::string kNothingDrawn;

ChartFigures testType2() {
    const float diagLength = static_cast<float>(std::sqrt(224900.0));
    return {
        .chart = "testType2",
        .captions = kCaptionsA,
        .title = "TEST TYPE 2: NOMOGRAM",
        .scaleColor = 255,
        .vars = {{&W::xLeft, 100},
                 {&W::xRight, 450},
                 {&W::yBase, 250},
                 {&W::modLeft, 20.0F},
                 {&W::modRight, 30.0F},
                 {&W::rightBase, 20},
                 {&W::diagLeftY, -150},
                 {&W::diagRightY, 170},
                 {&W::diagLength, diagLength},
                 {&W::iRight, 20},
                 {&W::vRight, 20.0F},
                 {&W::iCenter, 10},
                 {&W::vCenter, 10.0F},
                 {&W::iLeft, 10},
                 {&W::vLeft, 10.0F}},
        // C 10 divides the diagonal 10 : 1.5.
        .near = {{&W::diagLength, 474.236, 5e-4}, {&W::diagPos, diagLength * 10.0 / 11.5, 1e-3}},
        .sequences =
            {
                // L 0 with its label, L 10, L 15 labelled, L 16 with a tick only, L 20 and the
                // axis.
                {"MoveTo 450 118", "LineTo 440 118", "TextOut 430 110 \"0\"", "MoveTo 450 138"},
                {"MoveTo 450 318", "LineTo 440 318", "TextOut 430 310 \"10\"", "MoveTo 450 338"},
                {"MoveTo 450 418", "LineTo 440 418", "TextOut 430 410 \"15\"", "MoveTo 450 438",
                 "LineTo 440 438", "MoveTo 450 458"},
                {"MoveTo 450 518", "LineTo 440 518", "MoveTo 450 118", "LineTo 450 518",
                 "TextOut 450 88 \"LEFT 0:20\"", "MoveTo 800 438"},
                // R 0 at the bottom, R 10 at the top, the axis between them and the caption.
                {"MoveTo 800 438", "LineTo 790 438", "TextOut 765 430 \"0.00\""},
                {"MoveTo 800 138", "LineTo 790 138", "TextOut 765 130 \"10.00\"", "MoveTo 800 138",
                 "LineTo 800 438", "TextOut 770 398 \"RIGHT 0:10\""},
                // C 0 with a long tick and two labels, C 1, 2 and 5 with short ticks, C 10 long.
                {"MoveTo 450 118", "LineTo 435 118", "TextOut 460 108 \"0.0\"",
                 "TextOut 430 118 \"0\""},
                {"MoveTo 590 246", "LineTo 585 246", "TextOut 570 246 \"1\""},
                {"MoveTo 650 301", "LineTo 645 301", "TextOut 630 301 \"2\""},
                {"MoveTo 719 364", "LineTo 714 364", "TextOut 699 364 \"5\""},
                // C 10, the diagonal and its caption end the chart.
                {"MoveTo 754 396", "LineTo 739 396", "TextOut 734 396 \"10\"", "MoveTo 450 118",
                 "LineTo 800 438", "TextOut 625 488 \"LEFT/RIGHT\""},
            },
        .lastLine = "TextOut 625 488 \"LEFT/RIGHT\"",
        .scales = {{ScaleRole::Left, "LEFT 0:20"},
                   {ScaleRole::Right, "RIGHT 0:10"},
                   {ScaleRole::Center, "LEFT/RIGHT"}},
        .graduationCount = 21U + 11U + 11U,
        // The line from L 10 (450, 318) to R 10 (800, 138) passes through C 1 (590, 246).
        .graduations = {{ScaleRole::Center, 1, {{590, 246}}}},
        // The line from L 20 (450, 518) to R 2 (800, 378) through C 10, the end of the scale.
        .aligned = {{10, 10, 1}, {20, 2, 10}},
        .failures =
            {
                {.fields = {{Field::bValue, "abc"}},
                 .message = kNotAnInteger,
                 .lastDrawn = kNothingDrawn,
                 .vars = {{&W::iLeft, 0}, {&W::xLeft, 100}, {&W::xRight, 0}}},
                {.fields = {{Field::mRvalue, "1.5"}},
                 .message = "\"1.5\" is an invalid integer",
                 .lastDrawn = kNothingDrawn,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::mRvalue, "abc"}},
                 .message = kNotAnInteger,
                 .lastDrawn = kNothingDrawn,
                 .vars = {{&W::xRight, 450}, {&W::yBase, 250}, {&W::modRight, 0.0F}}},
                {.fields = {{Field::yDisp, "abc"}},
                 .message = kNotAnInteger,
                 .lastDrawn = "PenColor 255",
                 .vars = {{&W::iLeft, 0}}},
                // modLeft 0: both vertical scales are drawn, no diagonal.
                {.fields = {{Field::mRvalue, "0"}},
                 .message = "Division by zero",
                 .lastDrawn = "TextOut 770 398 \"RIGHT 0:10\"",
                 .vars = {{&W::iLeft, 0}}},
                // modRight / modLeft of -1, -3 and -5 make C 1, 3 and 5 unreachable; the center
                // counter stops there.
                {.fields = {{Field::mRvalue, "-15"}},
                 .message = "Division by zero",
                 .lastDrawn = "TextOut 430 118 \"0\"",
                 .vars = {{&W::iLeft, 1}}},
                {.fields = {{Field::mRvalue, "-5"}},
                 .message = "Division by zero",
                 .lastDrawn = "TextOut -270 -522 \"2\"",
                 .vars = {{&W::iLeft, 3}}},
                {.fields = {{Field::mRvalue, "-3"}},
                 .message = "Division by zero",
                 .lastDrawn = "TextOut -970 -1162 \"4\"",
                 .vars = {{&W::iLeft, 5}}},
                // Both ends of the diagonal at one point: 0 / 0.
                {.fields = {{Field::bValue, "-200"}, {Field::yDisp, "10"}},
                 .message = "Invalid floating point operation",
                 .lastDrawn = "TextOut 420 238 \"RIGHT 0:10\"",
                 .vars = {{&W::iLeft, 0}}},
                // C 9 lies 1.5 diagonal widths left of the left scale, out of the integer range.
                {.fields = {{Field::bValue, "1500000000"}, {Field::mRvalue, "-1"}},
                 .message = "\"-2250000128\" is an invalid integer",
                 .lastDrawn = "TextOut -1714285494 -248 \"8\"",
                 .vars = {{&W::iLeft, 9}}},
            },
    };
}

ChartFigures mPdial2() {
    const float diagLength = static_cast<float>(std::sqrt(212500.0));
    return {
        .chart = "mPdial2",
        .captions = kCaptionsA,
        .title = "POLAR/MERIDIAN DIAL NOMOGRAM",
        .scaleColor = 255,
        .vars = {{&W::xLeft, 100},
                 {&W::xRight, 450},
                 {&W::yBase, 240},
                 {&W::modLeft, 1200.0F},
                 {&W::modRight, 300.0F},
                 {&W::rightBase, 0},
                 {&W::diagLeftY, -150},
                 {&W::diagRightY, 150},
                 {&W::diagLength, diagLength},
                 {&W::iRight, 24},
                 {&W::vRight, 24.0F},
                 {&W::iCenter, 24},
                 {&W::vCenter, 24.0F},
                 {&W::iLeft, 30},
                 {&W::vLeft, 3.0F}},
        // u 3 divides the diagonal 3 : 0.25.
        .near = {{&W::diagLength, 460.977, 5e-4}, {&W::diagPos, diagLength * 3.0 / 3.25, 1e-3}},
        .sequences =
            {
                // Declination 0°, 10°, 24° and the axis between the first and the last.
                {"MoveTo 450 108", "LineTo 440 108", "TextOut 430 100 \"0\""},
                {"MoveTo 450 320", "LineTo 440 320", "TextOut 430 312 \"10\"", "MoveTo 450 341",
                 "LineTo 440 341", "MoveTo 450 363"},
                {"MoveTo 450 642", "LineTo 440 642", "TextOut 430 634 \"24\"", "MoveTo 450 108",
                 "LineTo 450 642", "TextOut 450 78 \"Declination\"", "MoveTo 800 108"},
                // A quarter hour between whole hours: a tick, no label.
                {"MoveTo 800 109", "LineTo 790 109", "MoveTo 800 111"},
                // The hour axis from 0 to 6 hours and the two captions above it.
                {"MoveTo 800 108", "LineTo 800 408", "TextOut 770 68 \"Hour from noon\"",
                 "TextOut 800 88 \"Dist to hr.ln\""},
                // Distance points: 0 and 0.1 labelled on the right, 1, 2 and 3 long ticks only.
                {"MoveTo 450 108", "LineTo 435 108", "TextOut 460 98 \"0.0\"", "MoveTo 550 194",
                 "LineTo 545 194", "TextOut 560 184 \"0.1\""},
                {"MoveTo 683 308", "LineTo 678 308", "TextOut 693 298 \"0.5\""},
                {"MoveTo 730 348", "LineTo 715 348", "MoveTo 735 352", "LineTo 730 352"},
                {"MoveTo 761 375", "LineTo 746 375", "MoveTo 763 376"},
                {"MoveTo 773 385", "LineTo 758 385", "MoveTo 450 108", "LineTo 800 408",
                 "TextOut 625 458 \"CAL PT DIST\""},
                // Each whole hour: its row, the hour on the left of the line, tan(15° × H) on the
                // right.
                {"MoveTo 800 108", "LineTo 790 108", "TextOut 765 100 \"0.00\"",
                 "TextOut 805 100 \"0.00\""},
                {"MoveTo 800 118", "LineTo 790 118", "TextOut 765 110 \"1.00\"",
                 "TextOut 805 110 \"0.27\""},
                {"MoveTo 800 148", "LineTo 790 148", "TextOut 765 140 \"2.00\"",
                 "TextOut 805 140 \"0.58\""},
                {"MoveTo 800 196", "LineTo 790 196", "TextOut 765 188 \"3.00\"",
                 "TextOut 805 188 \"1.00\""},
                {"MoveTo 800 258", "LineTo 790 258", "TextOut 765 250 \"4.00\"",
                 "TextOut 805 250 \"1.73\""},
                {"MoveTo 800 330", "LineTo 790 330", "TextOut 765 322 \"5.00\"",
                 "TextOut 805 322 \"3.73\""},
                {"MoveTo 800 408", "LineTo 790 408", "TextOut 765 400 \"6.00\"",
                 "TextOut 805 400 \"753696.00\""},
            },
        .lastLine = "TextOut 625 458 \"CAL PT DIST\"",
        .scales = {{ScaleRole::Left, "Declination"},
                   {ScaleRole::Right, "Hour from noon"},
                   {ScaleRole::Center, "CAL PT DIST"}},
        // The quarter hours read as hours.
        .graduations = {{ScaleRole::Left, 20, {{450, 545}}},
                        {ScaleRole::Right, 3, {{800, 196}}},
                        {ScaleRole::Right, 5.75L, {}}},
        // modLeft -80: declination 24° lies 36 pixels above the zero.
        .fieldCases = {{{{Field::mRvalue, "-6"}},
                        {{&W::modLeft, -80.0F}},
                        {{"MoveTo 450 108", "LineTo 450 72"}},
                        "TextOut 625 458 \"CAL PT DIST\""}},
        .failures =
            {
                {.fields = {{Field::bValue, "abc"}},
                 .message = kNotAnInteger,
                 .lastDrawn = kNothingDrawn,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::mRvalue, "1.5"}},
                 .message = "\"1.5\" is an invalid integer",
                 .lastDrawn = kNothingDrawn,
                 .vars = {{&W::iLeft, 0}}},
                {.fields = {{Field::mRvalue, "abc"}},
                 .message = kNotAnInteger,
                 .lastDrawn = kNothingDrawn,
                 .vars = {{&W::xRight, 450}, {&W::yBase, 240}, {&W::modLeft, 0.0F}}},
                {.fields = {{Field::yDisp, "abc"}},
                 .message = kNotAnInteger,
                 .lastDrawn = "PenColor 255",
                 .vars = {{&W::iLeft, 0}}},
                // modLeft 0: both vertical scales and their captions, no diagonal.
                {.fields = {{Field::mRvalue, "-5"}},
                 .message = "Division by zero",
                 .lastDrawn = "TextOut 800 88 \"Dist to hr.ln\"",
                 .vars = {{&W::iLeft, 0}}},
                // Both ends of the diagonal at one point: 0 / 0 at the first distance point.
                {.fields = {{Field::bValue, "-200"}, {Field::yDisp, "0"}},
                 .message = "Invalid floating point operation",
                 .lastDrawn = "TextOut 450 -62 \"Dist to hr.ln\"",
                 .vars = {{&W::iLeft, 0}}},
                // Declination 1° lies past the integer range.
                {.fields = {{Field::mRvalue, "2000000000"}},
                 .message = "\"2792807936\" is an invalid integer",
                 .lastDrawn = "TextOut 430 100 \"0\"",
                 .vars = {{&W::iLeft, 0}}},
            },
    };
}

} // namespace

std::vector<ChartFigures> zFigures() {
    return {testType2(), mPdial2()};
}

} // namespace nomogram::testing
