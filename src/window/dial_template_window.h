#pragma once

#include "frontend/dial_template_fields.h"
#include "frontend/hour_line_edge.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace nomogram {

class DialPreview;

// The "Dial template..." dialog: the dial's kind, its site (latitude, the wall's declination or
// facing where the kind has one, the size) and the paper, a preview of the template, and Save
// (SVG or PDF, the bytes of `nomogram dial`) and Print at true scale. Each template it shows is
// told to `remember`, so that the action starts from it next time. An hour line, clicked on the
// preview or chosen in its list, lays the straight edge on the chart that explains it: its address
// goes to the window, the dialog staying open.
class DialTemplateWindow final : public QDialog {
    // Its own meta-object, so that findChild and qobject_cast tell it from the window's other
    // dialogs.
    Q_OBJECT

  public:
    // Where the user is asked and told; replaceable, so that all of it runs without dialogs.
    struct Dialogs {
        // The file to save to, starting from the suggested path; empty when cancelled.
        std::function<QString(const QString& suggestedPath)> saveFileName;
        // Sets the printer up; false when cancelled.
        std::function<bool(QPrinter& printer)> setUpPrinter;
        std::function<void(const QString& message)> warn;
    };
    using Remember = std::function<void(const DialDesign& design)>;
    // Opens an address in the window.
    using OpenAddress = std::function<void(const std::string& address)>;

    DialTemplateWindow(const DialDesign& start, Remember remember, QWidget* parent);

    void setDialogs(Dialogs dialogs);
    void setOpenAddress(OpenAddress open);
    // The fields as they stand.
    DialTemplateFields fields() const;
    void setFields(const DialTemplateFields& fields);
    // Why no template can be made of the fields; empty when one is shown.
    QString problem() const;

    // Writes the template to the file asked for, SVG or PDF by its extension (SVG for another).
    void save();
    // Prints the template at true scale on its paper, every page a larger sheet takes.
    void print();
    // Chooses the hour line `minutes` from noon in the list; false when the template has none.
    bool chooseHourLine(int minutes);
    // Lays the straight edge of the hour line chosen on its chart, where one explains it.
    void layEdge();
    // What the chosen line's edge reads, or why it has none.
    QString edgeNote() const;

  private:
    // The fields changed: the preview shows their template, or the problem says why there is none.
    void update();
    // The template changed: its hour lines in the list.
    void updateHourLines();
    // The list's hour line changed: its note, and whether its edge can be laid.
    void updateEdge();
    // A click on the preview at a point of the sheet, mm from its top left corner.
    void previewClicked(Spot at);

    QComboBox* kind_;
    QLineEdit* latitude_;
    QLineEdit* declination_;
    QComboBox* facing_;
    QLineEdit* size_;
    QComboBox* paper_;
    QComboBox* every_;
    QLineEdit* place_;
    DialPreview* preview_;
    QLabel* problem_;
    QComboBox* hourLine_;
    QPushButton* layEdgeButton_;
    QLabel* edgeNote_;
    QPushButton* saveButton_;
    QPushButton* printButton_;
    std::optional<DialDesign> design_;
    std::optional<DialTemplate> template_;
    std::optional<Address> edgeAddress_;
    Remember remember_;
    Dialogs dialogs_;
    OpenAddress openAddress_;
};

} // namespace nomogram
