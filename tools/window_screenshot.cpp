// Writes a picture of the window as a user sees it: the horizontal-dial chart with a straight
// edge pinned at latitude 40° and swung to 3 h, its readout beside it. Run it on the offscreen
// platform at the screen scale wanted, e.g.
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 build/window_screenshot docs/window-scale-1.5.png
#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "window/drawing_area.h"
#include "window/tform1.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSaveFile>
#include <cstdio>
#include <variant>

namespace {

void send(QWidget& area, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QMouseEvent event(type, at, area.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&area, &event);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: window_screenshot OUT.png\n", stderr);
        return 2;
    }
    nomogram::TForm1 form;
    form.show();
    form.findChild<QPushButton*>(QStringLiteral("hdial"))->click();
    const nomogram::FieldTexts fields;
    const auto reading = std::get<nomogram::ChartReading>(
        nomogram::readChart(*nomogram::findChart("hdial"), fields, 40, 3));
    const QPointF latitude(reading.left.at->x, reading.left.at->y);
    const QPointF hours(reading.right.at->x, reading.right.at->y);
    QWidget& area = form.drawingArea();
    send(area, QEvent::MouseButtonPress, latitude, Qt::LeftButton, Qt::LeftButton);
    send(area, QEvent::MouseButtonRelease, latitude, Qt::LeftButton, Qt::NoButton);
    send(area, QEvent::MouseButtonDblClick, latitude, Qt::LeftButton, Qt::LeftButton);
    send(area, QEvent::MouseButtonRelease, latitude, Qt::LeftButton, Qt::NoButton);
    send(area, QEvent::MouseMove, hours + QPointF(2, 1), Qt::NoButton, Qt::NoButton);
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || !form.grab().save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "window_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
