#include "window/chart_font.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace nomogram {
namespace {

// The one font every canvas uses, at the size that fits the window's layout.
TEST(ChartFont, IsDejaVuSansAtItsPixelSize) {
    const QFont font = chartFont();
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(font).pixelSize(), kChartFontPixelSize);
    EXPECT_EQ(font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
}

} // namespace
} // namespace nomogram
