#include "support/chart_figures.h"

#include <string>
#include <vector>

namespace nomogram::testing {
namespace {

using W = WorkingVariables;

ChartFigures testType3() {
    return {
        .chart = "testType3",
        .captions = kCaptionsB,
        .title = "TEST TYPE 3: NOMOGRAM",
        .scaleColor = 100,
        .vars = {{&W::xLeft, 390}, {&W::xRight, 960}},
        // The circle and its diameter, in the prologue's colour 100.
        .opening = {"Arc 390 58 960 628 0 4000", "Arc 390 58 960 628 4000 2000", "MoveTo 390 343",
                    "LineTo 960 343"},
        .sequences =
            {
                // L 0 and R 0 at the diameter's right end, ticks flat.
                {"MoveTo 960 343", "LineTo 975 343", "TextOut 975 343 \"0\"", "MoveTo 675 628"},
                // L 1 lowest point, tick down.
                {"MoveTo 675 628", "LineTo 675 643", "TextOut 675 643 \"1\""},
                {"MoveTo 504 571", "LineTo 504 586", "TextOut 504 586 \"2\""},
                // L 3 last vertical tick, L 4 first flat one.
                {"MoveTo 447 514", "LineTo 447 529", "TextOut 447 529 \"3\""},
                {"MoveTo 424 477", "LineTo 439 477", "TextOut 439 477 \"4\""},
                // L 10 and the caption.
                {"TextOut 411 399 \"10\"", "TextOut 390 614 \"L: bottom: 1 to 10\""},
                // R 1 highest point, tick into the circle.
                {"MoveTo 675 58", "LineTo 675 73", "TextOut 675 73 \"1\""},
                {"MoveTo 504 115", "LineTo 504 130", "TextOut 504 130 \"2\""},
                {"MoveTo 447 172", "LineTo 447 187", "TextOut 447 187 \"3\""},
                // R 4 flat.
                {"MoveTo 424 209", "LineTo 439 209", "TextOut 439 209 \"4\""},
                // R 20 and the caption.
                {"MoveTo 391 315", "LineTo 406 315", "TextOut 406 315 \"20\"",
                 "TextOut 390 72 \"R: top: 1 to 20\""},
                // C 0 at the right end, C 1 at the centre.
                {"MoveTo 960 343", "LineTo 960 353", "TextOut 960 363 \"0\""},
                {"MoveTo 675 343", "LineTo 675 353", "TextOut 675 363 \"1\""},
                {"MoveTo 580 343", "LineTo 580 353", "TextOut 580 363 \"2\""},
                {"MoveTo 504 343", "LineTo 504 353", "TextOut 504 363 \"4\""},
                {"MoveTo 447 343", "LineTo 447 353", "TextOut 447 363 \"9\""},
                // C 20 and the caption, last.
                {"MoveTo 417 343", "LineTo 417 353", "TextOut 417 363 \"20\"",
                 "TextOut 675 323 \"C: center: 1 to 20\""},
            },
        // Three labels 0 at the right end: two beside it, the diameter's below it.
        .counts = {{"TextOut 975 343 \"0\"", 2}},
        .lastLine = "TextOut 675 323 \"C: center: 1 to 20\"",
        .scales = {{ScaleRole::Left, "L: bottom: 1 to 10"},
                   {ScaleRole::Right, "R: top: 1 to 20"},
                   {ScaleRole::Center, "C: center: 1 to 20"}},
        .values = {{ScaleRole::Left, wholeNumbers(0, 10)},
                   {ScaleRole::Right, wholeNumbers(0, 20)},
                   {ScaleRole::Center, wholeNumbers(0, 20)}},
        .graduations = {{ScaleRole::Left, 2, {{504, 571}}}},
    };
}

std::vector<long double> quarterHours() {
    std::vector<long double> hours;
    for (int q = 0; q <= 24; ++q) {
        hours.push_back(q * 0.25L);
    }
    return hours;
}

ChartFigures hdial3() {
    return {
        .chart = "hdial3",
        .captions = kCaptionsB,
        .title = "HORIZONTAL DIAL: TYPE 3: NOMOGRAM",
        .scaleColor = 100,
        // Its captions, then the circle and its diameter, in the prologue's colour 100.
        .opening = {"TextOut 595 273 \"HORIZONTAL DIAL: for a vertical\"",
                    "TextOut 595 293 \"dial, use V: values\"", "Arc 390 58 960 628 0 4000",
                    "Arc 390 58 960 628 4000 2000", "MoveTo 390 343", "LineTo 960 343"},
        .sequences =
            {
                // Latitude 0 at the right end, labelled with V:90 below.
                {"MoveTo 960 343", "LineTo 967 343", "LineTo 975 343", "TextOut 975 343 \"0\"",
                 "TextOut 975 358 \"V:90\"", "MoveTo 960 353", "LineTo 967 353"},
                // Latitude 10, flat long tick.
                {"MoveTo 943 439", "LineTo 950 439", "LineTo 958 439", "TextOut 958 439 \"10\"",
                 "TextOut 958 454 \"V:80\""},
                // Latitude 15 last flat tick, 16 first vertical.
                {"MoveTo 924 481", "LineTo 931 481", "MoveTo 920 489", "LineTo 920 496"},
                // Latitude 30, vertical long tick, V: 13 pixels lower.
                {"MoveTo 846 571", "LineTo 846 578", "LineTo 846 586", "TextOut 846 586 \"30\"",
                 "TextOut 846 599 \"V:60\""},
                {"MoveTo 749 618", "LineTo 749 625", "LineTo 749 633"},
                // Latitude 70 without V:.
                {"MoveTo 693 627", "LineTo 693 634", "LineTo 693 642", "TextOut 693 642 \"70\"",
                 "MoveTo 691 628"},
                // Latitude 90 lowest point, long tick, no label.
                {"MoveTo 675 628", "LineTo 675 635", "LineTo 675 643",
                 "TextOut 390 614 \"Latitude: 0 to 90\""},
                // Hour 0 and its label on latitude 0's.
                {"TextOut 390 614 \"Latitude: 0 to 90\"", "MoveTo 960 343", "LineTo 967 343",
                 "LineTo 975 343", "TextOut 975 343 \"0\"", "MoveTo 958 306", "LineTo 965 306"},
                // Quarter to one flat, one o'clock vertical.
                {"MoveTo 938 234", "LineTo 945 234", "MoveTo 922 200", "LineTo 922 207",
                 "LineTo 922 215", "TextOut 922 215 \"1\""},
                // Hour 3 highest point.
                {"MoveTo 675 58", "LineTo 675 65", "LineTo 675 73", "TextOut 675 73 \"3\""},
                // Quarter to five vertical, five o'clock flat.
                {"MoveTo 449 170", "LineTo 449 177", "MoveTo 428 201", "LineTo 435 201",
                 "LineTo 443 201", "TextOut 443 201 \"5\""},
                // Hour 6 at the left end, flat long tick, no label.
                {"MoveTo 390 343", "LineTo 397 343", "LineTo 405 343",
                 "TextOut 390 72 \"HOUR from noon: 0 to 6\""},
                // Angle 0 long tick up, no label.
                {"MoveTo 960 343", "LineTo 960 336", "LineTo 960 328", "MoveTo 950 343"},
                {"MoveTo 875 343", "LineTo 875 336", "LineTo 875 328", "TextOut 870 318 \"10\""},
                {"MoveTo 751 343", "LineTo 751 336", "LineTo 751 328", "TextOut 746 318 \"30\""},
                // Angle 45 at the centre, short tick.
                {"MoveTo 675 343", "LineTo 675 336", "MoveTo 670 343"},
                {"MoveTo 599 343", "LineTo 599 336", "LineTo 599 328", "TextOut 594 318 \"60\""},
                // Angle 90 at the left end.
                {"MoveTo 390 343", "LineTo 390 336", "LineTo 390 328", "TextOut 385 318 \"90\"",
                 "TextOut 595 363 \"Hour line angle: 0 to 90\""},
            },
        .texts = Lines{"HORIZONTAL DIAL: TYPE 3: NOMOGRAM",
                       "HORIZONTAL DIAL: for a vertical",
                       "dial, use V: values",
                       "0",
                       "V:90",
                       "10",
                       "V:80",
                       "20",
                       "V:70",
                       "30",
                       "V:60",
                       "40",
                       "V:50",
                       "50",
                       "V:40",
                       "60",
                       "V:30",
                       "70",
                       "80",
                       "Latitude: 0 to 90",
                       "0",
                       "1",
                       "2",
                       "3",
                       "4",
                       "5",
                       "HOUR from noon: 0 to 6",
                       "10",
                       "20",
                       "30",
                       "40",
                       "50",
                       "60",
                       "70",
                       "80",
                       "90",
                       "Hour line angle: 0 to 90"},
        .lastLine = "TextOut 595 363 \"Hour line angle: 0 to 90\"",
        .scales = {{ScaleRole::Left, "Latitude: 0 to 90"},
                   {ScaleRole::Right, "HOUR from noon: 0 to 6"},
                   {ScaleRole::Center, "Hour line angle: 0 to 90"}},
        .values = {{ScaleRole::Left, wholeNumbers(0, 90)},
                   {ScaleRole::Right, quarterHours()},
                   {ScaleRole::Center, wholeNumbers(0, 90)}},
        .graduations = {{ScaleRole::Right, 1, {{922, 200}}}},
    };
}

} // namespace

std::vector<ChartFigures> circularFigures() {
    return {testType3(), hdial3()};
}

} // namespace nomogram::testing
