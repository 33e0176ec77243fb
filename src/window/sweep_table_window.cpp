/*
 * Shows a finished table view in a dialog, and copies, saves or replaces it. view_ is the one
 * source: showView fills the title, heading and cells from it, while copying and saving take their
 * text from it and not from the cells. The check box asks remake_ for another view, which takes
 * the place of view_ only if it could be made. Asking for a file name and warning go through
 * dialogs_, so both can be replaced.
 */
#include "window/sweep_table_window.h"

#include "output/output_file.h"
#include "window/chart_export_actions.h"
#include "window/qt_text.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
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

// The widgets are children of the dialog, which deletes them. The two default dialogs open over
// this window.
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
    // The heading is shown as written, even if it holds characters that would look like markup.
    heading_->setTextFormat(Qt::PlainText);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    everyGraduation_->setObjectName(QStringLiteral("everyGraduation"));
    // Set before the signal is connected, so the initial state does not call remake_ for a view
    // that is already here.
    everyGraduation_->setChecked(view_.graduations == SweptGraduations::Every);
    connect(everyGraduation_, &QCheckBox::toggled, this, &SweepTableWindow::switchGraduations);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move among the cells; Tab goes on to the buttons, so the keyboard is never
    // kept in the table.
    table_->setTabKeyNavigation(false);
    table_->setObjectName(QStringLiteral("sweepRows"));
    table_->setAccessibleName(tr("Table of the sweep"));
    showView();

    // A row of plain buttons in the order Tab takes them: a dialog button box adding buttons of its
    // own order closed them into a ring of their own, which Tab never left.
    auto* copyButton = new QPushButton(tr("Copy"), this);
    auto* saveButton = new QPushButton(tr("Save as CSV..."), this);
    auto* closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeTable"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton);
    buttons->addWidget(saveButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    copyButton->setObjectName(QStringLiteral("copyTable"));
    saveButton->setObjectName(QStringLiteral("saveTable"));
    connect(copyButton, &QPushButton::clicked, this, &SweepTableWindow::copy);
    connect(saveButton, &QPushButton::clicked, this, &SweepTableWindow::saveCsv);
    auto* copyAction = new QAction(this);
    copyAction->setShortcut(QKeySequence::Copy);
    // An action's shortcut works only once the action belongs to a widget; with no menu here, it
    // is added to the window itself.
    addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, &SweepTableWindow::copy);
    auto* saveAction = new QAction(this);
    saveAction->setShortcut(QKeySequence::Save);
    addAction(saveAction);
    connect(saveAction, &QAction::triggered, this, &SweepTableWindow::saveCsv);
    // The shortcut is spelled as the platform writes it, from the same standard key the action
    // uses, so the tip and the action agree.
    copyButton->setToolTip(
        tr("Copy the table as text (%1)")
            .arg(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)));
    saveButton->setToolTip(
        tr("Save the table as a CSV file (%1)")
            .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
    // Must follow the tool tips, whose text it copies for screen readers.
    for (QPushButton* button : {copyButton, saveButton}) {
        button->setAccessibleDescription(button->toolTip());
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(everyGraduation_);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    resize(720, 420);
}

// Rebuilds everything that depends on view_. It runs once in the constructor and again after each
// successful switch, so whatever is added to the display of a view belongs here.
void SweepTableWindow::showView() {
    setWindowTitle(qtText(view_.title));
    heading_->setText(heading());
    // Deletes the old items and headers but keeps the old dimensions, so both counts are set anew.
    // The columns have to exist before the header labels are set, since labels go only to existing
    // columns.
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
                // Of five cells, those at 0 to 3 are aligned right and the one at 4 keeps the
                // default.
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // The table takes ownership of the item and deletes it at the next clear.
            table_->setItem(r, static_cast<int>(column), item);
        }
    }
    // Comes last because the widths are measured from the cells and headers just filled in.
    table_->resizeColumnsToContents();
}

// Runs after the box has changed, with `every` as its new state. remake_ answers with either a
// view or a text saying why there is none.
void SweepTableWindow::switchGraduations(bool every) {
    auto remade = remake_(every ? SweptGraduations::Every : SweptGraduations::Labelled);
    if (const auto* problem = std::get_if<std::string>(&remade)) {
        // On failure the box goes back to match the view still shown. Without the blocker,
        // setChecked would emit toggled and enter this slot again, asking for the old view anew.
        const QSignalBlocker blocker(everyGraduation_);
        everyGraduation_->setChecked(!every);
        dialogs_.warn(qtText(*problem));
        return;
    }
    // Reached only with a view in the variant. The old view is replaced whole, so cells, copied
    // text and CSV change together.
    view_ = std::get<SweepTableView>(std::move(remade));
    showView();
}

// Replaces both functions at once, so the caller has to fill in each: calling an empty
// std::function throws.
void SweepTableWindow::setDialogs(Dialogs dialogs) {
    dialogs_ = std::move(dialogs);
}

QString SweepTableWindow::heading() const {
    return qtText(view_.heading);
}

QString SweepTableWindow::tableText() const {
    return qtText(view_.copyText);
}

// Puts the view's prepared text on the clipboard, the whole table whatever cells are selected.
void SweepTableWindow::copy() const {
    QGuiApplication::clipboard()->setText(tableText());
}

void SweepTableWindow::saveCsv() {
    const QString suggested =
        QDir(ChartExportActions::saveFolder()).filePath(qtText(view_.csvFileName));
    const QString path = dialogs_.csvFileName(suggested);
    // An empty path means the user cancelled, which ends without a message.
    if (path.isEmpty()) {
        return;
    }
    // The path is converted to the bytes the file system expects, so names beyond ASCII reach
    // writeOutput intact. A value in `problem` is the reason for failure.
    const std::optional<std::string> problem =
        writeOutput(QFile::encodeName(path).toStdString(), view_.csv);
    if (problem) {
        dialogs_.warn(tr("The table was not saved: %1.").arg(QString::fromStdString(*problem)));
        return;
    }
    // Only a save that succeeded changes the remembered folder; after a cancelled or failed one it
    // stays as it was.
    ChartExportActions::rememberSaveFolder(path);
}

} // namespace nomogram
