/*
 * Fills a critical message box with the report's text and captions, runs it and turns the button
 * that ended it into a bool.
 */
#include "window/failure_report.h"

#include "window/qt_text.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace nomogram {

bool showFailureReport(QWidget* parent, const FailureReport& report) {
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QMessageBox box(QMessageBox::Critical, title, qtText(report.text),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Keeps the box from guessing the format: text that looks like markup is shown as written.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(qtText(report.okCaption));
    box.button(QMessageBox::Cancel)->setText(qtText(report.cancelCaption));
    // Esc or the box's close button counts as Cancel, so both give false.
    return box.exec() == QMessageBox::Ok;
}

} // namespace nomogram
