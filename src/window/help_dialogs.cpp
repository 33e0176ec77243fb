#include "window/help_dialogs.h"

#include <QMessageBox>
#include <QWidget>

namespace nomogram {

HelpDialogs HelpDialogs::of(QWidget& surface) {
    return {
        .help =
            [&surface](const QString& title, const QString& text) {
                // Not modal, so that it can stay open beside the chart.
                auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Close,
                                            surface.window());
                box->setTextFormat(Qt::PlainText);
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->setModal(false);
                box->show();
            },
        .about =
            [&surface](const QString& title, const QString& text) {
                QMessageBox::about(surface.window(), title, text);
            },
    };
}

} // namespace nomogram
