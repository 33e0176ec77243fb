/*
 * Turns the dialog's fields into a dial template to preview, save and print. Each edit goes
 * through update(), which reads the fields into a design, draws it and, if that works, fills
 * `design_` and `template_`. From there updateHourLines() and updateEdge() bring the list, the
 * note and `edgeAddress_` in line with the same design. save() and print() return at once without
 * a design and otherwise make their output from it afresh. A click on the preview comes back as a
 * point on the sheet, picks the hour line there and lays its edge.
 */
#include "window/dial_template_window.h"

#include "dial/dial_svg.h"
#include "dial/sheet_pages.h"
#include "output/output_file.h"
#include "window/chart_export_actions.h"
#include "window/qt_text.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <algorithm>

namespace nomogram {

// The template drawn whole within the widget, its sheet white. A click tells where on the sheet it
// fell.
class DialPreview final : public QWidget {
  public:
    using Clicked = std::function<void(Spot at)>;

    DialPreview(Clicked clicked, QWidget* parent)
        : QWidget(parent), renderer_(this), clicked_(std::move(clicked)) {
        setObjectName(QStringLiteral("dialPreview"));
        setMinimumSize(280, 360);
        setAccessibleName(qtText(kDialTemplateCaptions.preview));
        setAccessibleDescription(qtText(kDialTemplateCaptions.previewHint));
        setCursor(Qt::PointingHandCursor);
    }

    // Hides QWidget::show() for callers that hold a DialPreview: this one takes the drawing to
    // display and leaves the widget's visibility alone.
    void show(const std::string& svg) {
        renderer_.load(QByteArray::fromStdString(svg));
        update();
    }
    void clear() {
        renderer_.load(QByteArray());
        update();
    }
    // Where a point of the widget lies on the sheet, in mm; nothing off it.
    std::optional<Spot> sheetPoint(QPointF at) const {
        // The same rectangle paintEvent draws into, so a click maps back to what is drawn under
        // it. A sheet of 200 x 300 in a widget of 280 x 360 is drawn 240 x 360 with 20 pixels free
        // on the left and right; a press at (140, 90) then gives (140 - 20) * 200 / 240 = 100 and
        // 90 * 300 / 360 = 75.
        const QRectF place = sheetPlace();
        // An empty rectangle contains no point, so the divisions below never meet a width or
        // height of zero.
        if (!renderer_.isValid() || !place.contains(at)) {
            return std::nullopt;
        }
        const QRectF sheet = renderer_.viewBoxF();
        return Spot{sheet.left() + (at.x() - place.left()) * sheet.width() / place.width(),
                    sheet.top() + (at.y() - place.top()) * sheet.height() / place.height()};
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!renderer_.isValid()) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF place = sheetPlace();
        painter.fillRect(place, Qt::white);
        renderer_.render(&painter, place);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (const std::optional<Spot> at = sheetPoint(event->position())) {
            clicked_(*at);
        }
    }

  private:
    // The largest rectangle of the sheet's proportions that fits the widget, centred; the margins
    // left over belong to no part of the sheet.
    QRectF sheetPlace() const {
        QSizeF sheet = renderer_.viewBoxF().size();
        sheet.scale(QSizeF(size()), Qt::KeepAspectRatio);
        return {QPointF((width() - sheet.width()) / 2, (height() - sheet.height()) / 2), sheet};
    }

    QSvgRenderer renderer_;
    Clicked clicked_;
};

namespace {

QLineEdit* dialFieldEdit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

void chooseDialChoice(QComboBox& box, const std::string& data) {
    // findData gives -1 for data the box does not have; the box then keeps the choice it had.
    const int index = box.findData(qtText(data));
    if (index >= 0) {
        box.setCurrentIndex(index);
    }
}

// Reads the item's data, not the text shown. With nothing chosen the data is invalid and this
// gives an empty string.
std::string dialChoiceOf(const QComboBox& box) {
    return box.currentData().toString().toStdString();
}

QPageSize dialPageSize(Paper paper) {
    // Any paper but A4 comes out as Letter, so a further paper needs its own case here.
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
}

} // namespace

// The fields are filled before their signals are connected, and setFields() runs update() itself,
// so `remember` can be called with the start design before the constructor returns; it must be
// ready for that.
DialTemplateWindow::DialTemplateWindow(const DialDesign& start, Remember remember, QWidget* parent)
    : QDialog(parent), kind_(new QComboBox(this)),
      latitude_(dialFieldEdit(QStringLiteral("dialLatitude"), this)),
      declination_(dialFieldEdit(QStringLiteral("dialDeclination"), this)),
      facing_(new QComboBox(this)), size_(dialFieldEdit(QStringLiteral("dialSize"), this)),
      paper_(new QComboBox(this)), every_(new QComboBox(this)),
      place_(dialFieldEdit(QStringLiteral("dialPlace"), this)),
      preview_(new DialPreview([this](Spot at) { previewClicked(at); }, this)),
      problem_(new QLabel(this)), hourLine_(new QComboBox(this)),
      layEdgeButton_(new QPushButton(qtText(kDialTemplateCaptions.layEdge), this)),
      edgeNote_(new QLabel(this)), saveButton_(new QPushButton(tr("Save..."), this)),
      printButton_(new QPushButton(tr("Print..."), this)), remember_(std::move(remember)),
      dialogs_{
          .saveFileName =
              [this](const QString& path) {
                  return QFileDialog::getSaveFileName(
                      this, tr("Save the template"), path,
                      tr("SVG drawing (*.svg);;PDF document (*.pdf)"));
              },
          .setUpPrinter =
              [this](QPrinter& printer) {
                  QPrintDialog dialog(&printer, this);
                  return dialog.exec() == QDialog::Accepted;
              },
          .warn =
              [this](const QString& message) {
                  QMessageBox::warning(this, QStringLiteral("nomogram"), message);
              },
      } {
    setObjectName(QStringLiteral("dialTemplate"));
    setWindowTitle(qtText(kDialTemplateCaptions.title));
    kind_->setObjectName(QStringLiteral("dialKind"));
    for (const DialKindEntry& entry : dialKinds()) {
        // The title is shown and the name kept as the item's data; fields() and setFields() go by
        // the data, so a title can change without touching them.
        kind_->addItem(qtText(entry.title), qtText(entry.name));
    }
    facing_->setObjectName(QStringLiteral("dialFacing"));
    for (const Facing facing : {Facing::East, Facing::West}) {
        facing_->addItem(qtText(facingName(facing)), qtText(facingName(facing)));
    }
    size_->setPlaceholderText(qtText(kDialTemplateCaptions.sizePlaceholder));
    paper_->setObjectName(QStringLiteral("dialPaper"));
    for (const PaperEntry& entry : papers()) {
        paper_->addItem(qtText(entry.name).toUpper(), qtText(entry.name));
    }
    every_->setObjectName(QStringLiteral("dialEvery"));
    for (const int minutes : kLineSteps) {
        every_->addItem(qtText(lineStepCaption(minutes)), QString::number(minutes));
    }
    problem_->setObjectName(QStringLiteral("dialProblem"));
    problem_->setWordWrap(true);
    hourLine_->setObjectName(QStringLiteral("dialHourLine"));
    hourLine_->setAccessibleName(qtText(kDialTemplateCaptions.hourLine));
    layEdgeButton_->setObjectName(QStringLiteral("dialLayEdge"));
    layEdgeButton_->setAccessibleName(qtText(kDialTemplateCaptions.layEdge));
    // Enter in a field keeps pressing what it pressed before; Space lays the edge.
    layEdgeButton_->setAutoDefault(false);
    edgeNote_->setObjectName(QStringLiteral("dialEdgeNote"));
    edgeNote_->setWordWrap(true);
    saveButton_->setObjectName(QStringLiteral("dialSave"));
    printButton_->setObjectName(QStringLiteral("dialPrint"));
    auto* closeButton = new QPushButton(tr("Close"), this);

    auto* form = new QFormLayout;
    form->addRow(qtText(kDialTemplateCaptions.kind), kind_);
    form->addRow(qtText(kDialTemplateCaptions.latitude), latitude_);
    form->addRow(qtText(kDialTemplateCaptions.declination), declination_);
    form->addRow(qtText(kDialTemplateCaptions.facing), facing_);
    form->addRow(qtText(kDialTemplateCaptions.size), size_);
    form->addRow(qtText(kDialTemplateCaptions.paper), paper_);
    form->addRow(qtText(kDialTemplateCaptions.every), every_);
    form->addRow(qtText(kDialTemplateCaptions.place), place_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton_);
    buttons->addWidget(printButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* fieldsColumn = new QVBoxLayout;
    fieldsColumn->addLayout(form);
    fieldsColumn->addWidget(problem_);
    auto* edgeRow = new QHBoxLayout;
    edgeRow->addWidget(hourLine_);
    edgeRow->addWidget(layEdgeButton_, 1);
    auto* edgeForm = new QFormLayout;
    edgeForm->addRow(qtText(kDialTemplateCaptions.hourLine), edgeRow);
    fieldsColumn->addLayout(edgeForm);
    fieldsColumn->addWidget(edgeNote_);
    fieldsColumn->addStretch();
    fieldsColumn->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fieldsColumn);
    layout->addWidget(preview_, 1);

    setFields(dialTemplateFields(start));
    for (QComboBox* box : {kind_, facing_, paper_, every_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &DialTemplateWindow::update);
    }
    for (QLineEdit* edit : {latitude_, declination_, size_, place_}) {
        connect(edit, &QLineEdit::textChanged, this, &DialTemplateWindow::update);
    }
    connect(hourLine_, &QComboBox::currentIndexChanged, this, &DialTemplateWindow::updateEdge);
    connect(layEdgeButton_, &QPushButton::clicked, this, &DialTemplateWindow::layEdge);
    connect(saveButton_, &QPushButton::clicked, this, &DialTemplateWindow::save);
    connect(printButton_, &QPushButton::clicked, this, &DialTemplateWindow::print);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

// Replaces the three functions together. save() and print() call them unchecked, so one left empty
// throws std::bad_function_call when it is reached.
void DialTemplateWindow::setDialogs(Dialogs dialogs) {
    dialogs_ = std::move(dialogs);
}

void DialTemplateWindow::setOpenAddress(OpenAddress open) {
    openAddress_ = std::move(open);
}

DialTemplateFields DialTemplateWindow::fields() const {
    return {
        .kind = dialChoiceOf(*kind_),
        .latitude = latitude_->text().toStdString(),
        .declination = declination_->text().toStdString(),
        .facing = dialChoiceOf(*facing_),
        .size = size_->text().toStdString(),
        .paper = dialChoiceOf(*paper_),
        .every = dialChoiceOf(*every_),
        .place = place_->text().toStdString(),
    };
}

void DialTemplateWindow::setFields(const DialTemplateFields& fields) {
    {
        // Once connected, setText and setCurrentIndex would each set off update() on a mix of old
        // and new fields, and a mix that happens to make a template would be handed to
        // `remember_`. The blockers end with this scope, and the one update() after it sees the
        // fields complete.
        const QSignalBlocker blocks[]{QSignalBlocker(kind_),        QSignalBlocker(latitude_),
                                      QSignalBlocker(declination_), QSignalBlocker(facing_),
                                      QSignalBlocker(size_),        QSignalBlocker(paper_),
                                      QSignalBlocker(every_),       QSignalBlocker(place_)};
        chooseDialChoice(*kind_, fields.kind);
        latitude_->setText(qtText(fields.latitude));
        declination_->setText(qtText(fields.declination));
        chooseDialChoice(*facing_, fields.facing);
        size_->setText(qtText(fields.size));
        chooseDialChoice(*paper_, fields.paper);
        chooseDialChoice(*every_, fields.every);
        place_->setText(qtText(fields.place));
    }
    update();
}

QString DialTemplateWindow::problem() const {
    return problem_->text();
}

// Hides QWidget::update(): a call here remakes the template and does not ask for a repaint. The
// earlier results are dropped first and set again only on success, so `design_` holds a value
// exactly when the present fields gave a drawing.
void DialTemplateWindow::update() {
    const std::optional<DialKind> kind = dialKindNamed(dialChoiceOf(*kind_));
    // A field the kind does not read is only greyed out; its value stays and still goes to
    // dialDesignOf() with the rest.
    declination_->setEnabled(kind && readsDeclination(*kind));
    facing_->setEnabled(kind && readsFacing(*kind));
    design_.reset();
    template_.reset();
    std::variant<DialDesign, std::string> read = dialDesignOf(fields());
    std::optional<std::string> why;
    if (auto* design = std::get_if<DialDesign>(&read)) {
        const auto file = dialTemplateFile(*design, DialFormat::Svg);
        if (const auto* made = std::get_if<DialTemplateFile>(&file)) {
            preview_->show(made->bytes);
            // The file holds the drawing as bytes, so the template itself is made again for its
            // hour lines. This has to come before `*design` is moved from below.
            if (auto dial = makeDialTemplate(*design);
                auto* drawn = std::get_if<DialTemplate>(&dial)) {
                template_ = std::move(*drawn);
            }
            design_ = std::move(*design);
            // Reached only for a design that gave a drawing, so fields in error never replace the
            // design remembered.
            remember_(*design_);
        } else {
            why = std::get<std::string>(file);
        }
    } else {
        why = std::get<std::string>(read);
    }
    if (why) {
        preview_->clear();
    }
    problem_->setText(qtText(why.value_or(std::string())));
    saveButton_->setEnabled(design_.has_value());
    printButton_->setEnabled(design_.has_value());
    updateHourLines();
}

void DialTemplateWindow::updateHourLines() {
    // Taken before the list is cleared. It is invalid when nothing was chosen, which keeps that
    // case apart from a line at 0 minutes.
    const QVariant chosen = hourLine_->currentData();
    {
        // Clearing and refilling can move the current index several times; blocked, these moves do
        // not reach updateEdge(), which is called once at the end.
        const QSignalBlocker block(hourLine_);
        hourLine_->clear();
        if (template_) {
            for (const TemplateHourLine& line : templateHourLines(*template_)) {
                hourLine_->addItem(qtText(line.time), line.minutes);
            }
        }
        // The line chosen before, where the new template has it; else the first afternoon hour.
        int index = chosen.isValid() ? hourLine_->findData(chosen) : -1;
        if (index < 0) {
            // If there is no line at 60 minutes, findData's -1 becomes 0, the first line. With
            // lines at -60, 0 and 120 and none chosen before, the line at -60 is taken.
            index = std::max(hourLine_->findData(60), 0);
        }
        hourLine_->setCurrentIndex(hourLine_->count() > 0 ? index : -1);
    }
    hourLine_->setEnabled(hourLine_->count() > 0);
    // Called directly, since the signals were blocked and a new design can give the same line
    // another edge.
    updateEdge();
}

void DialTemplateWindow::updateEdge() {
    edgeAddress_.reset();
    QString note;
    if (design_ && hourLine_->currentIndex() >= 0) {
        HourLineEdge edge = hourLineEdge(*design_, hourLine_->currentData().toInt());
        edgeAddress_ = std::move(edge.address);
        note = qtText(edge.note);
    }
    edgeNote_->setText(note);
    layEdgeButton_->setEnabled(edgeAddress_.has_value());
}

bool DialTemplateWindow::chooseHourLine(int minutes) {
    const int index = hourLine_->findData(minutes);
    if (index < 0) {
        return false;
    }
    // A changed index signals updateEdge() before this returns, so `edgeAddress_` belongs to the
    // line by then. An index already current signals nothing, and its edge is in place from
    // before.
    hourLine_->setCurrentIndex(index);
    return true;
}

void DialTemplateWindow::layEdge() {
    if (edgeAddress_ && openAddress_) {
        openAddress_(addressText(*edgeAddress_));
    }
}

QString DialTemplateWindow::edgeNote() const {
    return edgeNote_->text();
}

void DialTemplateWindow::previewClicked(Spot at) {
    if (!template_) {
        return;
    }
    if (const std::optional<int> minutes = hourLineAt(*template_, at, kHourLineReach)) {
        chooseHourLine(*minutes);
        layEdge();
    }
}

void DialTemplateWindow::save() {
    if (!design_) {
        return;
    }
    const QString suggested =
        QDir(ChartExportActions::saveFolder())
            .filePath(qtText(dialTemplateFileName(design_->site.kind, DialFormat::Svg)));
    const QString path = dialogs_.saveFileName(suggested);
    if (path.isEmpty()) {
        return;
    }
    // Only the path's ending counts, not the filter picked in the dialog: `sundial.PDF` gives a
    // PDF, while `sundial` or `sundial.txt` gives an SVG under just that name.
    const DialFormat format = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                                  ? DialFormat::Pdf
                                  : DialFormat::Svg;
    const auto file = dialTemplateFile(*design_, format);
    const std::optional<std::string> problem =
        std::holds_alternative<DialTemplateFile>(file)
            ? writeOutput(QFile::encodeName(path).toStdString(),
                          std::get<DialTemplateFile>(file).bytes)
            : std::get<std::string>(file);
    if (problem) {
        dialogs_.warn(tr("The template was not saved: %1.").arg(qtText(*problem)));
        return;
    }
    // Only a folder that took the file is remembered; a cancelled or failed save leaves the
    // earlier one.
    ChartExportActions::rememberSaveFolder(path);
}

void DialTemplateWindow::print() {
    if (!design_) {
        return;
    }
    const auto made = makeDialTemplate(*design_);
    if (!std::holds_alternative<DialTemplate>(made)) {
        return;
    }
    const DialTemplate& dial = std::get<DialTemplate>(made);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qtText(dial.title));
    printer.setPageSize(dialPageSize(dial.paper));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The sheet's corner is the paper's: a millimetre of the template is one of the paper.
    printer.setFullPage(true);
    if (!dialogs_.setUpPrinter(printer)) {
        return;
    }
    QSvgRenderer renderer(QByteArray::fromStdString(dialSvg(dial)));
    QPainter painter;
    // The drawing is checked first, so that one that does not load starts no print job.
    if (!renderer.isValid() || !painter.begin(&printer)) {
        dialogs_.warn(tr("The template could not be printed."));
        return;
    }
    // Every page of the paper the sheet takes, as the PDF pages it: the sheet drawn whole at true
    // size, moved so that the page's part of it lies on the paper.
    const double dotsPerMm = printer.resolution() / 25.4;
    // The resolution is read after the dialog, where another printer may have been chosen. At 1200
    // dots per inch a millimetre is 1200 / 25.4 = 47.24 dots, and a sheet 210 mm wide is about
    // 9921 dots.
    const QRectF sheet(0, 0, static_cast<double>(dial.width) * dotsPerMm,
                       static_cast<double>(dial.height) * dotsPerMm);
    const PaperEntry& paper = paperEntry(dial.paper);
    const SheetPages pages = sheetPages(dial);
    for (int row = 0; row < pages.rows; ++row) {
        for (int column = 0; column < pages.columns; ++column) {
            // begin() has opened the first page already, so a new one is asked for before every
            // page but that one; asking at the first too would leave a blank page in front.
            if ((row > 0 || column > 0) && !printer.newPage()) {
                dialogs_.warn(tr("The template could not be printed."));
                return;
            }
            painter.save();
            // On paper 210 mm wide, column 1 moves the sheet 210 mm to the left, which brings its
            // strip from 210 to 420 mm onto the page; what lies outside the page is cut off.
            painter.translate(-static_cast<double>(paper.width) * column * dotsPerMm,
                              -static_cast<double>(paper.height) * row * dotsPerMm);
            renderer.render(&painter, sheet);
            painter.restore();
        }
    }
}

} // namespace nomogram
