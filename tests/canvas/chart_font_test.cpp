/*
 * Checks which face and pixel size Qt resolves the chart font to, and that it runs narrower than
 * the regular face.
 */
#include "canvas/chart_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace nomogram {
namespace {

TEST(ChartFont, IsTheCondensedFace) {
    const QFont font = chartFont();
    // QFontInfo describes the font actually matched, not the one requested, so a substituted
    // family fails here.
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "DejaVu Sans Condensed");
    EXPECT_EQ(QFontInfo(font).pixelSize(), kChartFontPixelSize);
    QFont regular(QStringLiteral("DejaVu Sans"));
    regular.setPixelSize(kChartFontPixelSize);
    const QString title = QStringLiteral("TEST TYPE 1: NOMOGRAM");
    EXPECT_LT(QFontMetrics(font).horizontalAdvance(title),
              QFontMetrics(regular).horizontalAdvance(title));
}

} // namespace
} // namespace nomogram
