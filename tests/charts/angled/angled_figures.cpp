/*
 * Holds the expected figures of the one angled chart, testType4, as a table row that the shared
 * chart tests compare with a real run. The row lists trace lines for the default fields, the
 * working variables left behind, the scale captions, one straight-edge reading and the failures
 * that bad field texts cause. The numbers belong together: moving the point O or changing a
 * modulus in the chart shifts nearly all of the coordinates below.
 */
#include "support/chart_figures.h"

#include <string>
#include <vector>

namespace nomogram::testing {
namespace {

using W = WorkingVariables;

// As a failure's lastDrawn, the empty string means that the error is the trace's only line.
// Leaving lastDrawn unset would skip that check instead.
const std::string kNothingDrawn;

// The three lines start at O (600, 418) and run 15 pixels to the unit, so v 20 lies 300 pixels
// out. The center modulus is 2 × cos 60° × 15, with the rounding of float arithmetic in its last
// digits. The failures follow the chart's order of work: the first three stop before anything is
// drawn, each with more variables written than the one before, and yDisp fails only after the pen
// colour is set. With mRvalue 1000000000, v 1 lies about 1.3e9 above O and still fits in 32 bits;
// v 2, at about 2.6e9, does not.
ChartFigures testType4() {
    return {
        .chart = "testType4",
        .captions = kCaptionsC,
        .title = "TEST TYPE 4: NOMOGRAM",
        .scaleColor = 255,
        .vars = {{&W::xLeft, 250},
                 {&W::yBase, 550},
                 {&W::modLeft, 15.0F},
                 {&W::modCenter, 15.0000229F},
                 {&W::iRight, 20},
                 {&W::vRight, 20.0F}},
        .sequences =
            {
                // The left line from O up and to the left, v 10 and its far end, axis and
                // caption.
                {"MoveTo 600 418", "LineTo 590 418", "TextOut 580 410 \"0\""},
                {"MoveTo 525 288", "LineTo 515 288", "TextOut 505 280 \"10\"", "MoveTo 518 275",
                 "LineTo 508 275", "MoveTo 510 262"},
                {"MoveTo 450 158", "LineTo 440 158", "TextOut 430 150 \"20\"", "MoveTo 600 418",
                 "LineTo 450 158", "TextOut 450 128 \"LEFT 0:20\"", "MoveTo 600 418",
                 "LineTo 590 418", "TextOut 580 410 \"0\""},
                // The center line up and to the right.
                {"MoveTo 638 353", "LineTo 628 353", "TextOut 618 345 \"5\""},
                {"MoveTo 675 288", "LineTo 665 288", "TextOut 655 280 \"10\""},
                {"MoveTo 750 158", "LineTo 740 158", "TextOut 730 150 \"20\"", "MoveTo 600 418",
                 "LineTo 750 158", "TextOut 750 128 \"CENTER 0:20\""},
                // The right line: ticks across it, labels 2 pixels below it.
                {"MoveTo 600 413", "LineTo 600 423", "TextOut 600 420 \"0\""},
                {"MoveTo 750 413", "LineTo 750 423", "TextOut 750 420 \"10\"", "MoveTo 765 413",
                 "LineTo 765 423", "MoveTo 780 413"},
                {"MoveTo 900 413", "LineTo 900 423", "TextOut 900 420 \"20\"", "MoveTo 600 418",
                 "LineTo 900 418", "TextOut 900 388 \"RIGHT 0:20\""},
            },
        .lastLine = "TextOut 900 388 \"RIGHT 0:20\"",
        .scales = {{ScaleRole::Left, "LEFT 0:20"},
                   {ScaleRole::Center, "CENTER 0:20"},
                   {ScaleRole::Right, "RIGHT 0:20"}},
        // The line from L 10 (525, 288) to R 10 (750, 418) crosses the center line at C 5:
        // 1/5 = 1/10 + 1/10.
        .aligned = {{10, 10, 5}},
        .failures =
            {
                {.fields = {{Field::bValue, "abc"}},
                 .message = "\"abc\" is an invalid integer",
                 .lastDrawn = kNothingDrawn,
                 .vars = {{&W::xLeft, 0}, {&W::yBase, 0}, {&W::modLeft, 0.0F}}},
                {.fields = {{Field::vAngle, "60.0"}},
                 .message = "\"60.0\" is an invalid integer",
                 .lastDrawn = kNothingDrawn,
                 .vars = {{&W::xLeft, 250}, {&W::yBase, 0}, {&W::modLeft, 0.0F}}},
                {.fields = {{Field::mRvalue, ""}},
                 .message = "\"\" is an invalid integer",
                 .lastDrawn = kNothingDrawn,
                 .vars = {{&W::xLeft, 250}, {&W::yBase, 550}, {&W::modLeft, 0.0F}}},
                {.fields = {{Field::yDisp, "abc"}},
                 .message = "\"abc\" is an invalid integer",
                 .lastDrawn = "PenColor 255",
                 .vars = {{&W::xLeft, 250}, {&W::yBase, 550}, {&W::modLeft, 15.0F}}},
                // The left line's v 2 lies past the integer range, above O.
                {.fields = {{Field::mRvalue, "1000000000"}},
                 .message = "\"-2598078976\" is an invalid integer",
                 .lastDrawn = "TextOut -749997110 -1299039056 \"1\"",
                 .vars = {{&W::xLeft, 250}, {&W::yBase, 550}, {&W::modLeft, 1.5e9F}}},
            },
    };
}

} // namespace

std::vector<ChartFigures> angledFigures() {
    return {testType4()};
}

} // namespace nomogram::testing
