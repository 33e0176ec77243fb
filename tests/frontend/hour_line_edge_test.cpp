#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "dial/dial_angles.h"
#include "dial/plate_geometry.h"
#include "frontend/front_end.h"
#include "frontend/hour_line_edge.h"
#include "numerics/arctangent.h"
#include "reading/marking_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace nomogram {
namespace {

DialDesign dialAt(DialKind kind, Extended latitude, Extended declination = 0,
                  Facing facing = Facing::East) {
    DialDesign design;
    design.site = {kind, latitude, declination, facing};
    design.paper = Paper::A4;
    return design;
}

// The chart and the edge's values the address names, "hdial 40,3"; "none" without an address.
std::string shown(const HourLineEdge& edge) {
    if (!edge.address) {
        return "none";
    }
    const Address& address = *edge.address;
    EXPECT_EQ(address.fields, FieldTexts());
    return std::string(address.chart->controlName) + " " + address.edge->left + "," +
           address.edge->right;
}

TEST(HourLineEdge, EachKindsLineGoesToTheChartWhoseScalesTakeItsValues) {
    struct Case {
        DialDesign design;
        int minutes;
        std::string expected;
    };
    const std::vector<Case> cases{
        {dialAt(DialKind::Horizontal, 40), 180, "hdial 40,3"},
        // The morning's lines are the afternoon's mirrored, a southern dial the northern one.
        {dialAt(DialKind::Horizontal, 40), -180, "hdial 40,3"},
        {dialAt(DialKind::Horizontal, -40), -180, "hdial 40,3"},
        {dialAt(DialKind::Horizontal, 40), 30, "hdial 40,0.5"},
        {dialAt(DialKind::Horizontal, 52.5_ext), 300, "hdial3 52.5,5"},
        // Below hdial's quarter hour; hdial3's hours start at noon.
        {dialAt(DialKind::Horizontal, 40), 10, "hdial3 40,0.166667"},
        {dialAt(DialKind::Horizontal, 40), 0, "hdial3 40,0"},
        // Seven hours from noon: on no chart's hour scale.
        {dialAt(DialKind::Horizontal, 40), 420, "none"},
        {dialAt(DialKind::Vertical, 40), 120, "vdial 40,2"},
        {dialAt(DialKind::Vertical, 40), 330, "hdial3 50,5.5"},
        {dialAt(DialKind::Vertical, 88), 60, "hdial3 2,1"},
        // A declining dial's line: hdial through the style height and the hours from the
        // substyle; where its scales do not reach them, the chart that takes the latitude and
        // wall.
        {dialAt(DialKind::Declining, 40, 20), 180, "hdial 46.0418,1.03199"},
        {dialAt(DialKind::Declining, 40, -20), -300, "hdial 46.0418,3.03199"},
        {dialAt(DialKind::Declining, -40, 20), 180, "hdial 46.0418,1.03199"},
        {dialAt(DialKind::Declining, 25, 20), 0, "hdial3 58.3917,2.71573"},
        {dialAt(DialKind::Declining, 40, 65), 60, "hdial 18.8895,3.88764"},
        {dialAt(DialKind::Declining, 70, 65), 60, "hdial 8.31087,3.42251"},
        {dialAt(DialKind::Declining, 40, 1), 60, "hdial 49.9896,0.8963"},
        {dialAt(DialKind::Declining, 10, 5), 300, "hdial3 78.831,3.21732"},
        // Seven hours from the substyle: past hdial3's six, so the wall's own chart; and none
        // where no chart's scales reach the latitude and wall either.
        {dialAt(DialKind::Declining, 40, 20), -300, "vdecDL 40,20"},
        {dialAt(DialKind::Declining, 70, 65), -360, "none"},
        {dialAt(DialKind::Analemmatic, 40), 180, "anaXY 40,3"},
        {dialAt(DialKind::Analemmatic, -35), -45, "anaXY 35,0.75"},
        {dialAt(DialKind::Analemmatic, 40), 0, "none"},
        {dialAt(DialKind::Analemmatic, 40), 360, "none"},
        {dialAt(DialKind::Analemmatic, 3), 180, "none"},
        // Polar and meridian dials: the hours from the substyle, to the summer solstice.
        {dialAt(DialKind::Polar, 40), 180, "mPdial 3,23.44"},
        {dialAt(DialKind::Polar, 40), 0, "none"},
        {dialAt(DialKind::Meridian, 40, 0, Facing::East), -240, "mPdial 2,23.44"},
        {dialAt(DialKind::Meridian, 40, 0, Facing::West), 240, "mPdial 2,23.44"},
        {dialAt(DialKind::Meridian, 40, 0, Facing::East), -360, "none"},
    };
    for (const Case& c : cases) {
        const HourLineEdge edge = hourLineEdge(c.design, c.minutes);
        EXPECT_EQ(shown(edge), c.expected) << dialKind(c.design.site.kind).name << " at "
                                           << c.design.site.latitude << ", " << c.minutes << " min";
        EXPECT_FALSE(edge.note.empty());
    }
}

TEST(HourLineEdge, TheNoteSaysWhatTheEdgeReadsOrThatThereIsNone) {
    EXPECT_EQ(hourLineEdge(dialAt(DialKind::Horizontal, 40), 180).note,
              "hdial, the straight edge through 40 and 3, reads the line's angle from the noon "
              "line: 32.7324°.");
    EXPECT_EQ(hourLineEdge(dialAt(DialKind::Horizontal, 40), 420).note,
              "No chart's scales reach the values of the 19:00 line, so no straight edge is laid "
              "for it.");
}

DialTemplate templateOf(const DialDesign& design) {
    auto made = makeDialTemplate(design);
    return std::get<DialTemplate>(std::move(made));
}

// The angle between a drawn hour line and the noon line, from the template's own points.
Extended drawnAngle(const DialTemplate& dial, int minutes) {
    for (const Stroke& stroke : dial.drawing.strokes) {
        if (stroke.name == hourName(minutes)) {
            const Extended dx = stroke.points[1].x - stroke.points[0].x;
            const Extended dy = stroke.points[1].y - stroke.points[0].y;
            return exact::degrees(extendedAtan2(extendedFabs(dx), extendedFabs(dy)));
        }
    }
    ADD_FAILURE() << "no line of " << minutes << " min";
    return 0;
}

// Opened as the window and the page open it, the edge reads the angle the template draws.
TEST(HourLineEdge, TheEdgeLaidReadsTheAngleTheTemplateDraws) {
    for (const DialDesign& design :
         {dialAt(DialKind::Horizontal, 40), dialAt(DialKind::Horizontal, -52.5_ext),
          dialAt(DialKind::Horizontal, 65), dialAt(DialKind::Vertical, 40),
          dialAt(DialKind::Vertical, 51), dialAt(DialKind::Vertical, 87)}) {
        DialDesign everyHalfHour = design;
        everyHalfHour.every = 30;
        const DialTemplate dial = templateOf(everyHalfHour);
        for (const int minutes : {-300, -180, -60, 30, 60, 90, 120, 240, 300}) {
            const HourLineEdge edge = hourLineEdge(design, minutes);
            ASSERT_TRUE(edge.address) << design.site.latitude << ", " << minutes;
            FrontEnd front(FrontEndKind::Window);
            MarkingCanvas canvas;
            const FrontEnd::Opened opened =
                front.open(readAddress(addressText(*edge.address)), canvas);
            ASSERT_TRUE(opened.problems.empty()) << opened.problems.front();
            const std::optional<ChartReading> reading = front.edge().isopleth();
            ASSERT_TRUE(reading && reading->center.value);
            EXPECT_NEAR(static_cast<double>(*reading->center.value),
                        static_cast<double>(drawnAngle(dial, minutes)), 0.01)
                << dialKind(design.site.kind).name << " at " << design.site.latitude << ", "
                << minutes << " min on " << edge.address->chart->controlName;
        }
    }
}

// A declining dial's line, its edge laid on hdial, reads the line's angle from the substyle as the
// template draws it.
TEST(HourLineEdge, ADecliningLinesEdgeReadsItsAngleFromTheSubstyle) {
    for (const DialDesign& design :
         {dialAt(DialKind::Declining, 40, 20), dialAt(DialKind::Declining, 40, -35),
          dialAt(DialKind::Declining, -51.5_ext, 15), dialAt(DialKind::Declining, 60, 30)}) {
        const Extended substyle = substyleDistance(design.site);
        for (const int minutes : {-180, -120, -30, 60, 120}) {
            const HourLineEdge edge = hourLineEdge(design, minutes);
            ASSERT_TRUE(edge.address) << design.site.declination << ", " << minutes;
            ASSERT_EQ(std::string(edge.address->chart->controlName).substr(0, 5), "hdial")
                << design.site.latitude << ", " << design.site.declination << ", " << minutes;
            FrontEnd front(FrontEndKind::Window);
            MarkingCanvas canvas;
            front.open(readAddress(addressText(*edge.address)), canvas);
            const std::optional<ChartReading> reading = front.edge().isopleth();
            ASSERT_TRUE(reading && reading->center.value);
            const std::optional<Extended> line = hourLineAngle(design.site, Extended(minutes) / 60);
            ASSERT_TRUE(line);
            EXPECT_NEAR(static_cast<double>(*reading->center.value),
                        static_cast<double>(extendedFabs(*line - substyle)), 0.01)
                << design.site.latitude << ", " << design.site.declination << ", " << minutes
                << " min";
        }
    }
}

TEST(HourLineEdge, TheTemplatesLinesAndTheLineAClickChooses) {
    DialDesign design = dialAt(DialKind::Horizontal, 40);
    design.every = 30;
    const DialTemplate dial = templateOf(design);
    const std::vector<TemplateHourLine> lines = templateHourLines(dial);
    ASSERT_FALSE(lines.empty());
    // Sunrise to sunset at the summer solstice, 7 h 20 min from noon at 40°.
    EXPECT_EQ(lines.front().time, "05:00");
    EXPECT_EQ(lines.back().time, "19:00");
    EXPECT_TRUE(std::ranges::is_sorted(lines, {}, &TemplateHourLine::minutes));

    // A point on the 15:00 line, half way along, and one a little beside it.
    for (const Stroke& stroke : dial.drawing.strokes) {
        if (stroke.name == "hour-15-00") {
            const Spot middle{(stroke.points[0].x + stroke.points[1].x) / 2,
                              (stroke.points[0].y + stroke.points[1].y) / 2};
            EXPECT_EQ(hourLineAt(dial, middle, kHourLineReach), 180);
            EXPECT_EQ(hourLineAt(dial, {middle.x + 1, middle.y}, kHourLineReach), 180);
        }
    }
    // The sheet's corner is far from every line.
    EXPECT_EQ(hourLineAt(dial, {0, 0}, kHourLineReach), std::nullopt);

    // An analemmatic dial's hour points.
    const DialTemplate ellipse = templateOf(dialAt(DialKind::Analemmatic, 40));
    for (const Ring& ring : ellipse.drawing.rings) {
        if (ring.name == "hour-09-00") {
            EXPECT_EQ(hourLineAt(ellipse, ring.centre, kHourLineReach), -180);
        }
    }
}

} // namespace
} // namespace nomogram
