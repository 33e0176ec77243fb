/*
 * Saves the chart on show to a file or prints it, asking and reporting through a replaceable set
 * of dialogs. Saving gets a path, reads the format from its extension, renders the chart to bytes
 * in memory and only then writes the file; printing paints straight onto the printer that the
 * dialog has set up. Both take the chart and its straight edge from the drawing area, and end
 * quietly when there is no chart or the user cancels.
 */
#include "window/chart_export_actions.h"
#include "window/qt_text.h"

#include "output/chart_format.h"
#include "output/output_file.h"
#include "window/chart_export.h"
#include "window/drawing_area.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>

namespace nomogram {
namespace {

QString nameOf(const ChartClick& click) {
    return qtText(click.chart->controlName);
}

constexpr const char* kSaveFolderKey = "saveFolder";

QSettings settings() {
    return QSettings(QStringLiteral("nomogram"), QStringLiteral("nomogram"));
}

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The format of a file the window is to save, by its extension; nothing for one it does not save.
std::optional<ChartFormat> savedFormatOf(const QString& path) {
    const std::optional<ChartFormat> format =
        formatOfExtension(QFile::encodeName(path).toStdString());
    // A known format with an empty caption is one the window does not offer, so its extension is
    // turned away like an unknown one.
    if (!format || chartFormat(*format).caption.empty()) {
        return std::nullopt;
    }
    return format;
}

// ".png, .svg or .pdf": the extensions of the files the window saves.
QString savedExtensions() {
    QString extensions;
    const std::vector<const ChartFormatEntry*> formats = windowFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (i > 0) {
            // With three formats, i = 1 puts a comma and i = 2, where i + 1 is 3, puts "or"; two
            // formats get just the "or".
            extensions += i + 1 == formats.size() ? QObject::tr(" or ") : QStringLiteral(", ");
        }
        extensions += QLatin1Char('.') + qtText(formats[i]->extension);
    }
    return extensions;
}

// Why the window does not save a chart as `path`; empty where it does.
QString refusalOf(const QString& path) {
    if (savedFormatOf(path)) {
        return {};
    }
    // Both places are filled in one call, so a "%2" in the file's own name is not taken for a
    // place to fill.
    return QObject::tr("The chart cannot be saved as \"%1\": name the file %2.")
        .arg(QFileInfo(path).fileName(), savedExtensions());
}

// A save dialog that refuses, while it is still open, a name `refusal` finds fault with.
class CheckedSaveDialog final : public QFileDialog {
  public:
    CheckedSaveDialog(QWidget* parent, std::function<QString(const QString&)> refusal)
        : QFileDialog(parent, QObject::tr("Save the chart")), refusal_(std::move(refusal)) {}

    // Runs when the user confirms. Returning before the base call is what keeps the dialog open,
    // with the name still there to correct; the base then does its own part, such as asking before
    // a file is replaced.
    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            if (const QString problem = refusal_(files.front()); !problem.isEmpty()) {
                QMessageBox::warning(this, windowTitle(), problem);
                return;
            }
        }
        QFileDialog::accept();
    }

  private:
    std::function<QString(const QString&)> refusal_;
};

// The file dialog's default suffix follows the chosen type, so a name typed without one still
// says what to write. The toolkit's own dialog, since only it can refuse a name and stay open.
QString askSaveFileName(QWidget* parent, const QString& suggestedPath,
                        const std::function<QString(const QString&)>& refusal) {
    CheckedSaveDialog dialog(parent, refusal);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const ChartFormatEntry* format : windowFormats()) {
        filters << QObject::tr("%1 (*.%2)").arg(qtText(format->caption), qtText(format->extension));
    }
    dialog.setNameFilters(filters);
    // The signal below fires when the user picks a type, so the type selected at the start, the
    // first filter, gets its suffix here.
    dialog.setDefaultSuffix(qtText(windowFormats().front()->extension));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         // A filter ending in "(*.png)" gives "png)" after its last dot, and
                         // dropping one character leaves "png"; the filters built above must keep
                         // that ending.
                         dialog.setDefaultSuffix(filter.section(QLatin1Char('.'), -1).chopped(1));
                     });
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

// The dialogs belong to the window that shows `area`.
ChartExportActions::Dialogs standardDialogs(QWidget* area) {
    return {
        .saveFileName =
            [area](const QString& name, const std::function<QString(const QString&)>& refusal) {
                return askSaveFileName(area->window(), name, refusal);
            },
        .setUpPrinter =
            [area](QPrinter& printer) {
                QPrintDialog dialog(&printer, area->window());
                return dialog.exec() == QDialog::Accepted;
            },
        .tell =
            [area](const QString& message) {
                QMessageBox::information(area->window(), QStringLiteral("nomogram"), message);
            },
        .warn =
            [area](const QString& message) {
                QMessageBox::warning(area->window(), QStringLiteral("nomogram"), message);
            },
        .showMenu =
            [area](const QList<QAction*>& actions, const QPoint& globalPos) {
                QMenu menu(area->window());
                // A disabled item's tip says why.
                menu.setToolTipsVisible(true);
                // The menu does not take over the actions, so they outlive this local object and
                // can be shown again.
                menu.addActions(actions);
                menu.exec(globalPos);
            },
    };
}

} // namespace

// As a child of the area, this object is deleted with it, so it does not outlast what `area_` and
// the standard dialogs refer to.
ChartExportActions::ChartExportActions(DrawingArea& area)
    : QObject(&area), area_(area), dialogs_(standardDialogs(&area)) {}

// Replaces the whole set, so each function that may be called has to be filled in: calling an
// empty std::function throws.
void ChartExportActions::setDialogs(Dialogs dialogs) {
    dialogs_ = std::move(dialogs);
}

QString ChartExportActions::saveFolder() {
    const QString remembered = settings().value(QLatin1String(kSaveFolderKey)).toString();
    if (isFolder(remembered)) {
        return remembered;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return isFolder(pictures) ? pictures : QDir::homePath();
}

StraightEdges ChartExportActions::laidEdge() const {
    StraightEdges edges;
    if (const std::optional<ChartReading> edge = area_.straightEdge().isopleth()) {
        edges.isopleths.push_back({*edge->left.value, *edge->right.value});
    }
    return edges;
}

void ChartExportActions::save() {
    const std::optional<ChartClick>& shown = area_.shownChart();
    if (!shown) {
        return;
    }
    const QString path =
        dialogs_.saveFileName(QDir(saveFolder())
                                  .filePath(nameOf(*shown) + QLatin1Char('.') +
                                            qtText(windowFormats().front()->extension)),
                              refusalOf);
    if (path.isEmpty()) {
        return;
    }
    // The standard dialog has turned such names away already, but a replaced one need not apply
    // the refusal it is given.
    const std::optional<ChartFormat> format = savedFormatOf(path);
    if (!format) {
        dialogs_.warn(tr("The chart was not saved: name the file %1.").arg(savedExtensions()));
        return;
    }
    const Rendered rendered = renderChart(*format, *shown, laidEdge());
    // Empty bytes mean that nothing could be made; a chart that failed part way but has bytes is
    // still written.
    const std::optional<std::string> problem =
        rendered.bytes.empty()
            ? std::optional(rendered.failure.value_or("the file could not be made"))
            : writeOutput(QFile::encodeName(path).toStdString(), rendered.bytes);
    if (problem) {
        dialogs_.warn(tr("The chart was not saved: %1.").arg(QString::fromStdString(*problem)));
        return;
    }
    // Reached only after a successful write, so a cancelled or failed save leaves the remembered
    // folder as it was.
    rememberSaveFolder(path);
}

void ChartExportActions::rememberSaveFolder(const QString& savedFile) {
    settings().setValue(QLatin1String(kSaveFolderKey), QFileInfo(savedFile).absolutePath());
}

void ChartExportActions::print() {
    const std::optional<ChartClick>& shown = area_.shownChart();
    if (!shown) {
        return;
    }
    // The resolution does not change the chart's size: paintChartPage scales by the device's dots
    // per inch, so 600 give 600 / 25.4, about 23.6 units to the millimetre.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(nameOf(*shown));
    if (!dialogs_.setUpPrinter(printer)) {
        return;
    }
    // `painted` is false only where painting could not begin; a chart that failed is printed as
    // far as it went.
    if (!paintChartPage(printer, *shown, laidEdge()).painted) {
        dialogs_.warn(tr("The chart could not be printed."));
    }
}

void ChartExportActions::showMenu(const QList<QAction*>& actions, const QPoint& globalPos) {
    dialogs_.showMenu(actions, globalPos);
}

} // namespace nomogram
