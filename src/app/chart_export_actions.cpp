/*
 * Saves and prints the chart that the form currently shows, through two actions added to the form
 * and a menu that offers both. Saving and printing start from the form's shown click and stop with
 * a message when there is none. User interaction goes through the replaceable functions in
 * dialogs_, so the steps between asking and telling run the same with or without real dialogs. The
 * format to save comes from the name of the chosen file, and a cancelled dialog ends the operation
 * silently.
 */
#include "app/chart_export_actions.h"

#include "app/chart_export.h"
#include "app/command/chart_images.h"
#include "app/command/output_file.h"
#include "app/tform1.h"
#include "canvas/png_encoding.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace nomogram {
namespace {

// The name is passed with its length because a string view need not end in a null character.
QString nameOf(const ChartClick& click) {
    return QString::fromUtf8(click.chart->controlName.data(),
                             static_cast<qsizetype>(click.chart->controlName.size()));
}

// The file dialog's default suffix follows the chosen type, so a name typed without one still
// says what to write.
QString askSaveFileName(QWidget* parent, const QString& suggestedName) {
    // The dialog lives on the stack and runs modally, so the connection below, which captures it
    // by reference, ends with it.
    QFileDialog dialog(parent, QObject::tr("Save the chart"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QObject::tr("PNG image (*.png)"), QObject::tr("SVG drawing (*.svg)"),
                           QObject::tr("PDF document (*.pdf)")});
    // Matches the first name filter, which is the one chosen at the start; the signal below
    // reports only later choices.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         // Takes what follows the last point and drops the closing bracket: "SVG
                         // drawing (*.svg)" gives "svg)" and then "svg".
                         dialog.setDefaultSuffix(filter.section(QLatin1Char('.'), -1).chopped(1));
                     });
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

// Each function captures the parent pointer by value, so the parent must outlive the returned set.
ChartExportActions::Dialogs standardDialogs(QWidget* parent) {
    return {
        .saveFileName = [parent](const QString& name) { return askSaveFileName(parent, name); },
        .setUpPrinter =
            [parent](QPrinter& printer) {
                QPrintDialog dialog(&printer, parent);
                return dialog.exec() == QDialog::Accepted;
            },
        .tell =
            [parent](const QString& message) {
                QMessageBox::information(parent, QStringLiteral("nomogram"), message);
            },
        .showMenu =
            [parent](const QList<QAction*>& actions, const QPoint& globalPos) {
                // The menu only borrows the actions, so they survive when it is destroyed after
                // exec returns.
                QMenu menu(parent);
                menu.addActions(actions);
                menu.exec(globalPos);
            },
    };
}

} // namespace

// Both actions have the form as their parent, which deletes them. Adding them to the form as well
// is what makes their shortcuts work, since the parent alone does not put an action on a widget.
ChartExportActions::ChartExportActions(TForm1& form)
    : QObject(&form), form_(form), save_(new QAction(tr("Save chart..."), &form)),
      print_(new QAction(tr("Print chart..."), &form)), dialogs_(standardDialogs(&form)) {
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    form.addAction(save_);
    form.addAction(print_);
    connect(save_, &QAction::triggered, this, &ChartExportActions::save);
    connect(print_, &QAction::triggered, this, &ChartExportActions::print);
}

// Replaces the whole set at once, so every function that save, print or showMenu will call has to
// be filled in; calling an empty std::function throws.
void ChartExportActions::setDialogs(Dialogs dialogs) {
    dialogs_ = std::move(dialogs);
}

void ChartExportActions::save() {
    const std::optional<ChartClick>& shown = form_.shownChart();
    if (!shown) {
        dialogs_.tell(tr("There is no chart to save yet: draw one first."));
        return;
    }
    const QString path = dialogs_.saveFileName(nameOf(*shown) + QStringLiteral(".png"));
    if (path.isEmpty()) {
        return;
    }
    // Converts the name to the bytes the file system uses, which both the format check and the
    // writing then share.
    const std::string file = QFile::encodeName(path).toStdString();
    // A name without an extension yields Ops, which is not offered here, so it ends in the same
    // message as an unknown extension.
    const std::optional<ChartFormat> format = formatOfFile(file);
    std::string bytes;
    if (format == ChartFormat::Png) {
        // What the window shows, pixel for pixel.
        bytes = encodePng(drawingArea(form_.clientImage()));
    } else if (format == ChartFormat::Svg) {
        bytes = renderSvg(*shown).bytes;
    } else if (format == ChartFormat::Pdf) {
        bytes = renderPdf(*shown).bytes;
    } else {
        dialogs_.tell(tr("The chart was not saved: name the file .png, .svg or .pdf."));
        return;
    }
    // Empty bytes mean that the encoding or drawing gave nothing; writeOutput is then not called,
    // so a file already there is left alone.
    const std::optional<std::string> problem =
        bytes.empty() ? std::optional<std::string>("the file could not be made")
                      : writeOutput(file, bytes);
    if (problem) {
        dialogs_.tell(tr("The chart was not saved: %1.").arg(QString::fromStdString(*problem)));
    }
}

void ChartExportActions::print() {
    const std::optional<ChartClick>& shown = form_.shownChart();
    if (!shown) {
        dialogs_.tell(tr("There is no chart to print yet: draw one first."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(nameOf(*shown));
    if (!dialogs_.setUpPrinter(printer)) {
        return;
    }
    // Only a device that could not be painted on is reported here; the outcome's other contents
    // are dropped.
    if (!paintChartPage(printer, *shown).painted) {
        dialogs_.tell(tr("The chart could not be printed."));
    }
}

void ChartExportActions::showMenu(const QPoint& globalPos) {
    dialogs_.showMenu({save_, print_}, globalPos);
}

} // namespace nomogram
