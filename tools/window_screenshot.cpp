// Writes a picture of the window as a user sees it: the horizontal-dial chart with a straight
// edge pinned at latitude 40° and swung to 3 h, its readout beside it. Run it on the offscreen
// platform at the screen scale wanted, e.g.
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 build/window_screenshot docs/window-scale-1.5.png
#include "window/drawing_area.h"
#include "window/tform1.h"

#include <QApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: window_screenshot OUT.png\n", stderr);
        return 2;
    }
    nomogram::TForm1 form;
    form.show();
    form.openAddress("hdial&edge=40,3");
    form.drawingArea().perform(nomogram::ActionId::PinLeft);
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || !form.grab().save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "window_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
