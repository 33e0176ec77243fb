#include "canvas/chart_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <cmath>

namespace nomogram {
namespace {

const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

QString loadedFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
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

QFont chartFontWithCellHeight(int cellHeight) {
    // The family's line spacing is about 1.17 of its pixel size.
    return fontWithPixelSize(std::max(1, static_cast<int>(std::lround(cellHeight / 1.17))));
}

TextCell chartTextCell(const QString& text) {
    const QFontMetrics metrics(chartFont());
    return TextCell{metrics.horizontalAdvance(text), metrics.height(), metrics.ascent()};
}

} // namespace nomogram
