#include "window/failure_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace nomogram {

std::string failureReportText(const std::string& message) {
    const std::string sentence = message.ends_with('.') ? message : message + ".";
    return sentence + "\r\r" + "Press Ok to ignore and risk data corruption." + "\r" +
           "Press Cancel to kill the program.";
}

bool showFailureReport(QWidget* parent, const std::string& text) {
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // A lone carriage return is no line break on this platform's message boxes.
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Critical, title, shown, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Ok;
}

} // namespace nomogram
