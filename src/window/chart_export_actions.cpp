#include "window/chart_export_actions.h"

#include "canvas/png_encoding.h"
#include "canvas/raster_canvas.h"
#include "drawing/prologue.h"
#include "output/chart_images.h"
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
    return QString::fromUtf8(click.chart->controlName.data(),
                             static_cast<qsizetype>(click.chart->controlName.size()));
}

constexpr const char* kSaveFolderKey = "saveFolder";

QSettings settings() {
    return QSettings(QStringLiteral("nomogram"), QStringLiteral("nomogram"));
}

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The file dialog's default suffix follows the chosen type, so a name typed without one still
// says what to write.
QString askSaveFileName(QWidget* parent, const QString& suggestedPath) {
    QFileDialog dialog(parent, QObject::tr("Save the chart"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QObject::tr("PNG image (*.png)"), QObject::tr("SVG drawing (*.svg)"),
                           QObject::tr("PDF document (*.pdf)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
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
            [area](const QString& name) { return askSaveFileName(area->window(), name); },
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
                menu.addActions(actions);
                menu.exec(globalPos);
            },
    };
}

} // namespace

ChartExportActions::ChartExportActions(DrawingArea& area)
    : QObject(&area), area_(area), save_(new QAction(tr("Save chart..."), &area)),
      print_(new QAction(tr("Print chart..."), &area)), dialogs_(standardDialogs(&area)) {
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    area.addAction(save_);
    area.addAction(print_);
    connect(save_, &QAction::triggered, this, &ChartExportActions::save);
    connect(print_, &QAction::triggered, this, &ChartExportActions::print);
}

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
        dialogs_.tell(tr("There is no chart to save yet: draw one first."));
        return;
    }
    const QString path =
        dialogs_.saveFileName(QDir(saveFolder()).filePath(nameOf(*shown) + QStringLiteral(".png")));
    if (path.isEmpty()) {
        return;
    }
    const std::string file = QFile::encodeName(path).toStdString();
    const std::optional<ChartFormat> format = formatOfFile(file);
    const StraightEdges edges = laidEdge();
    std::string bytes;
    if (format == ChartFormat::Png) {
        // What the window shows, pixel for pixel, and the straight edge laid on it.
        RgbImage shownImage = area_.areaImage();
        if (const std::optional<ChartReading> edge = area_.straightEdge().isopleth()) {
            RasterCanvas canvas(shownImage, kAreaLeft, kAreaTop);
            drawIsopleth(canvas, edge->isopleth);
        }
        bytes = encodePng(shownImage);
    } else if (format == ChartFormat::Svg) {
        bytes = renderSvg(*shown, edges).bytes;
    } else if (format == ChartFormat::Pdf) {
        bytes = renderPdf(*shown, edges).bytes;
    } else {
        dialogs_.warn(tr("The chart was not saved: name the file .png, .svg or .pdf."));
        return;
    }
    const std::optional<std::string> problem =
        bytes.empty() ? std::optional<std::string>("the file could not be made")
                      : writeOutput(file, bytes);
    if (problem) {
        dialogs_.warn(tr("The chart was not saved: %1.").arg(QString::fromStdString(*problem)));
        return;
    }
    rememberSaveFolder(path);
}

void ChartExportActions::rememberSaveFolder(const QString& savedFile) {
    settings().setValue(QLatin1String(kSaveFolderKey), QFileInfo(savedFile).absolutePath());
}

void ChartExportActions::print() {
    const std::optional<ChartClick>& shown = area_.shownChart();
    if (!shown) {
        dialogs_.tell(tr("There is no chart to print yet: draw one first."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(nameOf(*shown));
    if (!dialogs_.setUpPrinter(printer)) {
        return;
    }
    if (!paintChartPage(printer, *shown, laidEdge()).painted) {
        dialogs_.warn(tr("The chart could not be printed."));
    }
}

void ChartExportActions::showMenu(const QList<QAction*>& actions, const QPoint& globalPos) {
    dialogs_.showMenu(actions, globalPos);
}

} // namespace nomogram
