#include "window/chart_font.h"

#include "canvas/chart_font_data.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace nomogram {
namespace {

QByteArray builtInFont() {
    const std::span<const unsigned char> bytes = chartFontData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                   static_cast<qsizetype>(bytes.size()));
}

QString loadedFamily() {
    static const QString family = [] {
        // The system's fonts are read first, so that the built-in font, added after them,
        // takes the place of any of them that bears its name and style.
        QFontDatabase::families();
        const int id = QFontDatabase::addApplicationFontFromData(builtInFont());
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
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

bool chartFontIsBuiltIn() {
    // The header table holds the checksum of the whole file and the dates of its version.
    const QRawFont drawnWith = QRawFont::fromFont(chartFont());
    const QRawFont builtIn(builtInFont(), kChartFontPixelSize);
    return drawnWith.isValid() && builtIn.isValid() &&
           drawnWith.fontTable("head") == builtIn.fontTable("head");
}

QFont chartFontWithCellHeight(int cellHeight) {
    // The family's line spacing is about 1.17 of its pixel size.
    return fontWithPixelSize(std::max(1, static_cast<int>(std::lround(cellHeight / 1.17))));
}

} // namespace nomogram
