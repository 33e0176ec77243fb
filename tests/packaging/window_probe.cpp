// Preloaded into an installed `nomogram` started without arguments: once its window is up, clicks
// the hdial button, prints what it saw and ends the program with 0 when a window was shown and the
// chart drew into it. So the program, its module, the graphics libraries and their plug-ins are
// tested together as a user starts them.
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

QWidget* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !widget->windowTitle().isEmpty()) {
            return widget;
        }
    }
    return nullptr;
}

void inspectWindowOnceShown() {
    QTimer::singleShot(0, [] {
        QWidget* window = shownWindow();
        if (window == nullptr) {
            std::puts("window probe: no window was shown");
            QCoreApplication::exit(3);
            return;
        }
        auto* button = window->findChild<QAbstractButton*>(QStringLiteral("hdial"));
        const QImage before = window->grab().toImage();
        if (button != nullptr) {
            button->click();
        }
        const bool drew = button != nullptr && window->grab().toImage() != before;
        std::printf("window probe: \"%s\", %dx%d, platform %s, hdial %s\n",
                    window->windowTitle().toUtf8().constData(), window->width(), window->height(),
                    QGuiApplication::platformName().toUtf8().constData(),
                    drew ? "drawn" : "not drawn");
        QCoreApplication::exit(drew ? 0 : 4);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(inspectWindowOnceShown)
