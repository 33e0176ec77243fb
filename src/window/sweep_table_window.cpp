#include "window/sweep_table_window.h"

#include "output/output_file.h"
#include "window/chart_export_actions.h"
#include "window/qt_text.h"

#include <QAction>
#include <QCheckBox>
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
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nomogram {
namespace {

QString askCsvFileName(QWidget* parent, const QString& suggestedPath) {
    return QFileDialog::getSaveFileName(parent, QObject::tr("Save the table"), suggestedPath,
                                        QObject::tr("CSV table (*.csv)"));
}

} // namespace

SweepTableWindow::SweepTableWindow(SweepTableView view, Remake remake, QWidget* parent)
    : QDialog(parent), view_(std::move(view)), remake_(std::move(remake)),
      heading_(new QLabel(this)),
      everyGraduation_(new QCheckBox(QStringLiteral("Every graduation"), this)),
      table_(new QTableWidget(this)),
      dialogs_{
          .csvFileName = [this](const QString& path) { return askCsvFileName(this, path); },
          .warn =
              [this](const QString& message) {
                  QMessageBox::warning(this, QStringLiteral("nomogram"), message);
              },
      } {
    setObjectName(QStringLiteral("sweepTable"));
    heading_->setTextFormat(Qt::PlainText);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    everyGraduation_->setObjectName(QStringLiteral("everyGraduation"));
    everyGraduation_->setChecked(view_.graduations == SweptGraduations::Every);
    connect(everyGraduation_, &QCheckBox::toggled, this, &SweepTableWindow::switchGraduations);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    showView();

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
    layout->addWidget(everyGraduation_);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(720, 420);
}

void SweepTableWindow::showView() {
    setWindowTitle(qtText(view_.title));
    heading_->setText(heading());
    table_->clear();
    table_->setColumnCount(static_cast<int>(view_.headings.size()));
    table_->setRowCount(static_cast<int>(view_.rows.size()));
    QStringList headings;
    for (const std::string& heading : view_.headings) {
        headings << qtText(heading);
    }
    table_->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const std::vector<std::string>& cells = view_.rows[static_cast<std::size_t>(r)];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(qtText(cells[column]));
            // Numbers line up on the right; the note after them reads from the left.
            if (column + 1 < cells.size()) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            table_->setItem(r, static_cast<int>(column), item);
        }
    }
    table_->resizeColumnsToContents();
}

void SweepTableWindow::switchGraduations(bool every) {
    auto remade = remake_(every ? SweptGraduations::Every : SweptGraduations::Labelled);
    if (const auto* problem = std::get_if<std::string>(&remade)) {
        const QSignalBlocker blocker(everyGraduation_);
        everyGraduation_->setChecked(!every);
        dialogs_.warn(qtText(*problem));
        return;
    }
    view_ = std::get<SweepTableView>(std::move(remade));
    showView();
}

void SweepTableWindow::setDialogs(Dialogs dialogs) {
    dialogs_ = std::move(dialogs);
}

QString SweepTableWindow::heading() const {
    return qtText(view_.heading);
}

QString SweepTableWindow::tableText() const {
    return qtText(view_.copyText);
}

void SweepTableWindow::copy() const {
    QGuiApplication::clipboard()->setText(tableText());
}

void SweepTableWindow::saveCsv() {
    const QString suggested =
        QDir(ChartExportActions::saveFolder()).filePath(qtText(view_.csvFileName));
    const QString path = dialogs_.csvFileName(suggested);
    if (path.isEmpty()) {
        return;
    }
    const std::optional<std::string> problem =
        writeOutput(QFile::encodeName(path).toStdString(), view_.csv);
    if (problem) {
        dialogs_.warn(tr("The table was not saved: %1.").arg(QString::fromStdString(*problem)));
        return;
    }
    ChartExportActions::rememberSaveFolder(path);
}

} // namespace nomogram
