#include "charts/chart_registry.h"
#include "click/chart_click.h"
#include "click/marked_run.h"
#include "reading/chart_reading.h"
#include "support/pointer.h"
#include "support/text_calls.h"
#include "support/window_controls.h"
#include "window/chart_font.h"
#include "window/drawing_area.h"
#include "window/tform1.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace nomogram {
namespace {

// Run with QT_SCALE_FACTOR at 1.5 and at 2: the chart is drawn at the screen's resolution, where
// enlarging its pixels would close a "3" into an "8" and draw every other line twice as thick.

using testing::TextCall;
using testing::TextRecorder;

bool isScaleRed(QRgb pixel) {
    return (pixel & 0xFFFFFFU) == 0xFF0000U;
}

bool isInk(QRgb pixel) {
    return (pixel & 0xFFFFFFU) != 0xFFFFFFU;
}

class ScaledScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        ASSERT_GT(ratio, 1.0) << "run with QT_SCALE_FACTOR set";
        form.setFailureReport([](const std::string&) { return true; });
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void click(std::string_view name) { QTest::mouseClick(control(form, name), Qt::LeftButton); }

    // The window as the screen shows it, one pixel per device pixel.
    QImage screen() {
        QImage image = form.drawingArea().grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.width(), static_cast<int>(std::ceil(1035 * ratio)));
        return image;
    }

    // The device pixels of a text cell the chart wrote at (x, y).
    QImage cell(const QImage& screenImage, const TextCall& text) {
        const TextCell size = chartTextCell(text.text);
        return screenImage.copy(
            QRectF(text.x * ratio, text.y * ratio, size.width * ratio, size.height * ratio)
                .toAlignedRect());
    }

    qreal ratio = 1;
    TForm1 form;
};

// Every tick is one device line thick, all along the scales (testType1's ticks lie apart, so no
// two of them touch).
TEST_F(ScaledScreen, EveryTickIsOneDeviceLineWide) {
    click("testType1");
    const QImage image = screen();
    int ticks = 0;
    for (const int axis : {400, 550, 700}) {
        for (const int beside : {axis - 3, axis + 3}) {
            const int column = static_cast<int>(std::floor((beside + 0.5) * ratio));
            int run = 0;
            for (int y = 0; y < image.height(); ++y) {
                if (isScaleRed(image.pixel(column, y))) {
                    ++run;
                    continue;
                }
                if (run > 0) {
                    EXPECT_EQ(run, 1) << "column " << column << ", row " << y - 1;
                    ++ticks;
                }
                run = 0;
            }
        }
    }
    EXPECT_GT(ticks, 30);
    // The axes are one device column wide too.
    const int row = static_cast<int>(std::floor(400.5 * ratio));
    int axisPixels = 0;
    for (int x = static_cast<int>(390 * ratio); x < static_cast<int>(410 * ratio); ++x) {
        axisPixels += isScaleRed(image.pixel(x, row)) ? 1 : 0;
    }
    EXPECT_EQ(axisPixels, 1);
}

// The labels are real text at the screen's resolution: "3" stays open on its left where "8"
// closes.
TEST_F(ScaledScreen, ALabelsDigitsAreDistinguishable) {
    click("testType1");
    TextRecorder recorder;
    NoRecommendationLabels labels;
    drawClick(ChartClick(*findChart("testType1")), recorder, labels);
    const auto labelOf = [&recorder](const char* text) {
        const auto found = std::ranges::find(recorder.texts, std::string(text), &TextCall::text);
        EXPECT_NE(found, recorder.texts.end()) << text;
        return *found;
    };
    const QImage image = screen();
    const QImage three = cell(image, labelOf("3"));
    const QImage eight = cell(image, labelOf("8"));
    ASSERT_EQ(three.size(), eight.size());
    int differing = 0;
    for (int y = 0; y < three.height(); ++y) {
        for (int x = 0; x < three.width(); ++x) {
            differing += isInk(three.pixel(x, y)) != isInk(eight.pixel(x, y)) ? 1 : 0;
        }
    }
    EXPECT_GE(differing, 6);
    // The ink's left quarter: the "8" has ink there at the height of each of its bowls, the "3"
    // has a row without any in each.
    QRect ink;
    for (int y = 0; y < eight.height(); ++y) {
        for (int x = 0; x < eight.width(); ++x) {
            if (isInk(eight.pixel(x, y))) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_GT(ink.height(), static_cast<int>(7 * ratio) - 2);
    const int leftQuarter = ink.left() + ink.width() / 4;
    const auto inkOnLeft = [&](const QImage& glyph, int y) {
        for (int x = ink.left(); x <= leftQuarter; ++x) {
            if (isInk(glyph.pixel(x, y))) {
                return true;
            }
        }
        return false;
    };
    for (const auto& [from, to] : {std::pair{0.2, 0.4}, std::pair{0.6, 0.8}}) {
        bool threeOpen = false;
        bool eightClosed = true;
        for (int y = ink.top() + static_cast<int>(from * ink.height());
             y <= ink.top() + static_cast<int>(to * ink.height()); ++y) {
            threeOpen = threeOpen || !inkOnLeft(three, y);
            eightClosed = eightClosed && inkOnLeft(eight, y);
        }
        EXPECT_TRUE(threeOpen) << "band from " << from;
        EXPECT_TRUE(eightClosed) << "band from " << from;
    }
}

// The straight edge works in the chart's own pixels: laid through the points of 40° and 3 h it
// reads as at scale 1.
TEST_F(ScaledScreen, TheStraightEdgeReadsInChartCoordinates) {
    click("hdial");
    const auto [from, to] = testing::outerPoints("hdial", 40, 3);
    testing::dragAcross(form.drawingArea(), from, to);
    EXPECT_EQ(QString::fromStdString(form.drawingArea().straightEdge().readoutText())
                  .section(QLatin1Char('\n'), 2),
              QString::fromUtf8("Hour from local noon\t3 h\nexact\t32.7324°\n"));
    // The edge itself is one device pixel wide: a column across it meets it once.
    const QImage image = screen();
    const int column = static_cast<int>(std::floor(550 * ratio));
    int edgePixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        edgePixels += (image.pixel(column, y) & 0xFFFFFFU) == 0x0066CCU ? 1 : 0;
    }
    EXPECT_EQ(edgePixels, 1);
}

} // namespace
} // namespace nomogram
