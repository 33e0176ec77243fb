#include "window/sweep_table_window.h"

#include "output/output_file.h"
#include "output/sweep_table.h"
#include "output/table_csv.h"
#include "output/table_text.h"
#include "reading/value_text.h"
#include "text/format_fixed.h"
#include "window/chart_export_actions.h"
#include "window/qt_text.h"
#include "window/shown_value.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nomogram {
namespace {

QString askCsvFileName(QWidget* parent, const QString& suggestedPath) {
    return QFileDialog::getSaveFileName(parent, QObject::tr("Save the table"), suggestedPath,
                                        QObject::tr("CSV table (*.csv)"));
}

} // namespace

SweepTableWindow::SweepTableWindow(const ChartClick& click, const ChartSweep& sweep,
                                   QWidget* parent)
    : QDialog(parent), click_(click), sweep_(sweep), heading_(new QLabel(this)),
      table_(new QTableWidget(this)),
      dialogs_{
          .csvFileName = [this](const QString& path) { return askCsvFileName(this, path); },
          .warn =
              [this](const QString& message) {
                  QMessageBox::warning(this, QStringLiteral("nomogram"), message);
              },
      } {
    setObjectName(QStringLiteral("sweepTable"));
    setWindowTitle(tr("Table of the sweep: %1").arg(qtText(click.chart->controlName)));
    heading_->setText(heading());
    heading_->setTextFormat(Qt::PlainText);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const SweepTable rows = sweepTable(sweep);
    table_->setColumnCount(static_cast<int>(rows.headings.size()));
    table_->setRowCount(static_cast<int>(rows.rows.size()));
    QStringList headings;
    for (const std::string& heading : rows.headings) {
        headings << QString::fromStdString(heading);
    }
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const TableRow& row = rows.rows[static_cast<std::size_t>(r)];
        int column = 0;
        for (const auto& value : row.values()) {
            auto* item = new QTableWidgetItem(value ? shownValue(*value) : QString());
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, column++, item);
        }
        table_->setItem(r, column, new QTableWidgetItem(QString::fromStdString(row.note)));
    }
    table_->resizeColumnsToContents();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copyButton = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    QPushButton* saveButton =
        buttons->addButton(tr("Save as CSV..."), QDialogButtonBox::ActionRole);
    copyButton->setObjectName(QStringLiteral("copyTable"));
    saveButton->setObjectName(QStringLiteral("saveTable"));
    connect(copyButton, &QPushButton::clicked, this, &SweepTableWindow::copy);
    connect(saveButton, &QPushButton::clicked, this, &SweepTableWindow::saveCsv);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* copyAction = new QAction(this);
    copyAction->setShortcut(QKeySequence::Copy);
    addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, &SweepTableWindow::copy);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(720, 420);
}

void SweepTableWindow::setDialogs(Dialogs dialogs) {
    dialogs_ = std::move(dialogs);
}

QString SweepTableWindow::heading() const {
    // The lines `nomogram table` prints above its table.
    const QString text = QString::fromStdString(nomogram::tableText(click_, sweep_));
    return text.left(text.indexOf(QStringLiteral("\n\n")));
}

QString SweepTableWindow::tableText() const {
    QString text;
    const auto line = [&text](const QStringList& cells) {
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    QStringList headings;
    for (int column = 0; column < table_->columnCount(); ++column) {
        headings << table_->horizontalHeaderItem(column)->text();
    }
    line(headings);
    for (int row = 0; row < table_->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table_->columnCount(); ++column) {
            cells << table_->item(row, column)->text();
        }
        line(cells);
    }
    return text;
}

void SweepTableWindow::copy() const {
    QGuiApplication::clipboard()->setText(tableText());
}

void SweepTableWindow::saveCsv() {
    const QString suggested =
        QDir(ChartExportActions::saveFolder())
            .filePath(qtText(click_.chart->controlName) + QStringLiteral("-table.csv"));
    const QString path = dialogs_.csvFileName(suggested);
    if (path.isEmpty()) {
        return;
    }
    const std::optional<std::string> problem =
        writeOutput(QFile::encodeName(path).toStdString(), tableCsv(sweep_));
    if (problem) {
        dialogs_.warn(tr("The table was not saved: %1.").arg(QString::fromStdString(*problem)));
        return;
    }
    ChartExportActions::rememberSaveFolder(path);
}

} // namespace nomogram
