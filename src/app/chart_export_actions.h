#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QAction;
class QPrinter;

namespace nomogram {

class DrawingArea;

// Save (Ctrl+S) and Print (Ctrl+P) of the chart the drawing area shows, and its context menu that
// offers both.
class ChartExportActions final : public QObject {
  public:
    // Where the user is asked and told; replaceable, so that all of it runs without dialogs.
    struct Dialogs {
        // The file to save to, starting from the suggested name; empty when cancelled.
        std::function<QString(const QString& suggestedName)> saveFileName;
        // Sets the printer up; false when cancelled.
        std::function<bool(QPrinter& printer)> setUpPrinter;
        std::function<void(const QString& message)> tell;
        std::function<void(const QList<QAction*>& actions, const QPoint& globalPos)> showMenu;
    };

    // Adds the two actions to the drawing area; their shortcuts work anywhere in its window.
    explicit ChartExportActions(DrawingArea& area);

    void setDialogs(Dialogs dialogs);
    QAction* saveAction() const { return save_; }
    QAction* printAction() const { return print_; }

    void save();
    void print();
    void showMenu(const QPoint& globalPos);

  private:
    DrawingArea& area_;
    QAction* save_;
    QAction* print_;
    Dialogs dialogs_;
};

} // namespace nomogram
