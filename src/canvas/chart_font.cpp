/*
 * Registers the built-in font data with Qt on first use and makes the chart fonts from that
 * family, all with the same rendering settings.
 */
#include "canvas/chart_font.h"

#include "canvas/chart_font_data.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace nomogram {
namespace {

QString loadedFamily() {
    static const QString family = [] {
        const std::span<const unsigned char> bytes = chartFontData();
        // fromRawData does not copy, which suits bytes that last as long as the program.
        const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // If the data cannot be loaded the list is empty, and the family is asked for by name.
        return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.front();
    }();
    return family;
}

QFont fontWithPixelSize(int pixelSize) {
    QFont font(loadedFamily());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

QFont chartFont() {
    return fontWithPixelSize(kChartFontPixelSize);
}

// A height of 24 gives 20.5, so 21 pixels; max keeps tiny heights from giving 0, which
// setPixelSize rejects.
QFont chartFontWithCellHeight(int cellHeight) {
    // The family's line spacing is about 1.17 of its pixel size.
    return fontWithPixelSize(std::max(1, static_cast<int>(std::lround(cellHeight / 1.17))));
}

} // namespace nomogram
