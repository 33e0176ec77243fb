#include "canvas/arc_geometry.h"
#include "canvas/raster_canvas.h"
#include "charts/chart_registry.h"
#include "click/chart_click.h"
#include "drawing/prologue.h"
#include "support/rgb_images.h"
#include "window/chart_font.h"
#include "window/vector_canvas.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace nomogram {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(CanvasArc, AnEndPast5760WrapsAroundOnce) {
    struct Case {
        std::int32_t start;
        std::int32_t length;
        std::optional<double> span; // radians; nothing: no arc
    };
    const std::vector<Case> cases{
        {0, 4000, 4000.0 / 5760 * 2 * kPi},
        {4000, 2000, 2000.0 / 5760 * 2 * kPi}, // 250 to 375 degrees, through three o'clock
        {0, 5760, 2 * kPi},
        {0, 0, std::nullopt},
        {0, -1000, 4760.0 / 5760 * 2 * kPi}, // always counter-clockwise: the long way round
        {0, 7000, 1240.0 / 5760 * 2 * kPi},  // one turn and a bit: the bit
        {100, 11520, 2 * kPi},               // wrapped once, still past a turn: all of it
    };
    for (const Case& c : cases) {
        const auto arc = canvasArc(0, 0, 100, 100, c.start, c.length);
        ASSERT_EQ(arc.has_value(), c.span.has_value()) << c.start << " " << c.length;
        if (arc) {
            EXPECT_NEAR(arc->span, *c.span, 1e-9) << c.start << " " << c.length;
            EXPECT_NEAR(std::remainder(arc->from - c.start / 5760.0 * 2 * kPi, 2 * kPi), 0, 1e-9);
        }
    }
}

TEST(CanvasArc, AnglesAreDirectionsSeenFromTheCentre) {
    // On an ellipse twice as wide as high, the point at 45 degrees lies where x and y offsets
    // are equal, not at the parameter 45 degrees.
    const auto arc = canvasArc(0, 0, 200, 100, 720, 100);
    ASSERT_TRUE(arc);
    EXPECT_DOUBLE_EQ(arc->cx, 100);
    EXPECT_DOUBLE_EQ(arc->cy, 50);
    EXPECT_NEAR(arc->rx * std::cos(arc->from), arc->ry * std::sin(arc->from), 1e-9);
}

// A click drawn both ways onto images of the drawing area, the vector one without antialiasing.
struct BothWays {
    QImage raster;
    QImage vector;
};

BothWays drawBothWays(const char* chart) {
    const ChartClick click(*findChart(chart));
    NoRecommendationLabels labels;
    RgbImage client(1035, 698, kOpaqueWhite);
    RasterCanvas raster(client);
    drawClick(click, raster, labels);

    QImage vector(680, 680, QImage::Format_RGB32);
    vector.fill(Qt::white);
    {
        QPainter painter(&vector);
        VectorCanvas canvas(painter);
        drawClick(click, canvas, labels);
    }
    return {testing::qtImage(client.part(kAreaLeft, kAreaTop, 680, 680)), vector};
}

TEST(VectorCanvas, LinesAndTextLieOnTheWindowsPixels) {
    const BothWays drawn = drawBothWays("testType1");
    int checked = 0;
    for (int y = 0; y < 680; ++y) {
        for (int x = 0; x < 680; ++x) {
            const QRgb pixel = drawn.raster.pixel(x, y) & 0xFFFFFFU;
            if (pixel != 0xFFFFFFU) {
                ASSERT_EQ(drawn.vector.pixel(x, y) & 0xFFFFFFU, pixel) << x << ", " << y;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

// What a few operations write as SVG.
QString svgOf(const std::function<void(Canvas&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(680, 680));
    {
        QPainter painter(&svg);
        VectorCanvas canvas(painter);
        draw(canvas);
    }
    return QString::fromUtf8(bytes);
}

// The points of each polyline written, as written.
std::vector<std::string> polylinePoints(const QString& svg) {
    static const QRegularExpression points(QStringLiteral("<polyline[^>]* points=\"([^\"]*)\""));
    std::vector<std::string> found;
    for (const QRegularExpressionMatch& match : points.globalMatch(svg)) {
        found.push_back(match.captured(1).trimmed().toStdString());
    }
    return found;
}

TEST(VectorCanvas, WritesOnlyWhatFallsInTheArea) {
    const QString svg = svgOf([](Canvas& canvas) {
        canvas.moveTo(INT32_MIN, 100);
        canvas.lineTo(INT32_MAX, 100);    // across the area: kept, cut near its edges
        canvas.lineTo(INT32_MAX, 2000);   // outside: left out
        canvas.textOut(20, 20, "left");   // left of the area: left out
        canvas.textOut(500, 4000, "low"); // below it: left out
        canvas.arc(-9000, -9000, -8000, -8000, 0, 5760);
    });
    EXPECT_EQ(polylinePoints(svg), std::vector<std::string>{"334,100.5 1016,100.5"});
    EXPECT_EQ(svg.count(QStringLiteral("<text")), 0);
    EXPECT_EQ(svg.count(QStringLiteral("<path")), 0);
}

// A line is cut where it leaves the area widened by its pen's width, so that a stroke along the
// area's edge keeps its square caps; the ends are written exactly there.
TEST(VectorCanvas, LinesAreCutWhereTheyLeaveTheAreaWidenedByThePen) {
    const struct {
        std::int32_t penWidth;
        std::int32_t x0, y0, x1, y1;
        const char* points;
    } cases[] = {
        {1, INT32_MIN, 100, INT32_MAX, 100, "334,100.5 1016,100.5"},
        {1, 500, INT32_MAX, 500, INT32_MIN, "500.5,684 500.5,2"},
        // Corner to corner, through the centres of (-665, -997) and (2015, 1683).
        {1, -665, -997, 2015, 1683, "334,2 1016,684"},
        {4, INT32_MIN, 100, INT32_MAX, 100, "331,100.5 1019,100.5"},
        {4, 500, INT32_MAX, 500, INT32_MIN, "500.5,687 500.5,-1"},
        // Inside the widened area a line keeps its own ends, on its pixels' centres.
        {4, 333, 100, 1016, 100, "333.5,100.5 1016.5,100.5"},
    };
    for (const auto& c : cases) {
        const QString svg = svgOf([&c](Canvas& canvas) {
            canvas.setPenWidth(c.penWidth);
            canvas.moveTo(c.x0, c.y0);
            canvas.lineTo(c.x1, c.y1);
        });
        EXPECT_EQ(polylinePoints(svg), std::vector<std::string>{c.points}) << c.penWidth;
    }
}

TEST(VectorCanvas, TextMovesThePenByItsWidthAndArcsAreCurves) {
    const QString svg = svgOf([](Canvas& canvas) {
        canvas.textOut(400, 100, "abc");
        canvas.lineTo(600, 100);
        canvas.arc(390, 58, 960, 628, 0, 4000);
    });
    const int end = 400 + chartTextCell("abc").width;
    EXPECT_TRUE(svg.contains(QStringLiteral("points=\"%1.5,100.5 600.5,100.5").arg(end)))
        << svg.toStdString();
    EXPECT_TRUE(svg.contains(QStringLiteral(">abc</text>")));
    // The circle of the circular charts starts at three o'clock: (960 + 0.5, 343 + 0.5).
    EXPECT_TRUE(svg.contains(QRegularExpression(QStringLiteral("d=\"M960.5,343.5 C"))))
        << svg.toStdString();
}

} // namespace
} // namespace nomogram
