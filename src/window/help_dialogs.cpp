/*
 * Makes the default pair of show functions for a surface: a help window that frees itself on
 * closing and is fitted to the screen, and a standard About box. Both hold the surface by
 * reference, so it must outlive them, and look up its window at the time of the call.
 */
#include "window/help_dialogs.h"

#include "window/help_window.h"

#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace nomogram {

HelpDialogs HelpDialogs::of(QWidget& surface) {
    return {
        .help =
            [&surface](const QString& title, const QString& text) {
                QWidget* window = surface.window();
                auto* help = new HelpWindow(title, text, window);
                help->setAttribute(Qt::WA_DeleteOnClose);
                if (const QScreen* screen = window->screen()) {
                    // Its frame is taken to be the main window's.
                    const QWindow* handle = window->windowHandle();
                    // Without a native window handle the frame is unknown and counts as zero
                    // margins.
                    help->fitTo(screen->availableGeometry(),
                                handle != nullptr ? handle->frameMargins() : QMargins());
                }
                help->show();
            },
        .about =
            [&surface](const QString& title, const QString& text) {
                QMessageBox::about(surface.window(), title, text);
            },
    };
}

} // namespace nomogram
