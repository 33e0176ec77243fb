#include "window/window_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace nomogram {

QIcon programIcon() {
    QSvgRenderer svg(QStringLiteral(":/icons/" NOMOGRAM_APP_ID ".svg"));
    QIcon icon;
    if (!svg.isValid()) {
        return icon;
    }
    // The sizes a window manager and a task bar ask for; others are scaled from the nearest.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace nomogram
