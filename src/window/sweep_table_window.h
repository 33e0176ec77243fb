#pragma once

#include "frontend/sweep_table_view.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <variant>

class QCheckBox;
class QLabel;
class QTableWidget;

namespace nomogram {

// The table of a sweep in a small window of its own: the value held where the straight edge is
// pinned, and for each graduation of the other outer scale what the edge reads on the center
// scale, the exact value and the difference, as `nomogram table` prints them. "Every graduation"
// switches between the labelled graduations and all of them. Its rows can be copied as text and
// saved as CSV.
class SweepTableWindow final : public QDialog {
  public:
    // Where the user is asked and told; replaceable, so that all of it runs without dialogs.
    struct Dialogs {
        // The CSV file to save to, starting from the suggested path; empty when cancelled.
        std::function<QString(const QString& suggestedPath)> csvFileName;
        std::function<void(const QString& message)> warn;
    };
    // The view of the same sweep over other graduations, or why there is none.
    using Remake = std::function<std::variant<SweepTableView, std::string>(SweptGraduations)>;

    SweepTableWindow(SweepTableView view, Remake remake, QWidget* parent);

    void setDialogs(Dialogs dialogs);
    QTableWidget& table() const { return *table_; }
    QCheckBox& everyGraduation() const { return *everyGraduation_; }
    // What the window says above the table: the chart and its relation, the fields, the value
    // held and the scale swept.
    QString heading() const;

    // The table as text, a line for the headings and one for each row, cells separated by tabs
    // and numbers written as shown.
    QString tableText() const;
    // Puts tableText on the clipboard (the Copy button, Ctrl+C).
    void copy() const;
    // Writes the table as CSV, as `nomogram table --format csv` writes it.
    void saveCsv();

  private:
    void showView();
    void switchGraduations(bool every);

    SweepTableView view_;
    Remake remake_;
    QLabel* heading_;
    QCheckBox* everyGraduation_;
    QTableWidget* table_;
    Dialogs dialogs_;
};

} // namespace nomogram
