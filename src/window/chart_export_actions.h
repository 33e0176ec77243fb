#pragma once

#include "click/isopleth_drawing.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QPrinter;

namespace nomogram {

class DrawingArea;

// Save and Print of the chart the drawing area shows, with the straight edge laid on it, and the
// dialogs of the drawing area's context menu.
class ChartExportActions final : public QObject {
  public:
    // Where the user is asked and told; replaceable, so that all of it runs without dialogs.
    struct Dialogs {
        // The file to save to, starting from the suggested path; empty when cancelled. The
        // dialog stays open while `refusal` finds fault with the name chosen (a text to show;
        // empty for a good name).
        std::function<QString(const QString& suggestedPath,
                              const std::function<QString(const QString& path)>& refusal)>
            saveFileName;
        // Sets the printer up; false when cancelled.
        std::function<bool(QPrinter& printer)> setUpPrinter;
        std::function<void(const QString& message)> tell;
        // A failure the user should see: with a warning icon.
        std::function<void(const QString& message)> warn;
        std::function<void(const QList<QAction*>& actions, const QPoint& globalPos)> showMenu;
    };

    explicit ChartExportActions(DrawingArea& area);

    void setDialogs(Dialogs dialogs);

    // Both do nothing before a chart is shown.
    void save();
    void print();
    void showMenu(const QList<QAction*>& actions, const QPoint& globalPos);
    void tell(const QString& message) const { dialogs_.tell(message); }
    // Shows a failure with the dialogs' warning.
    void warn(const QString& message) const { dialogs_.warn(message); }

    // The folder the save dialog opens in: the one last saved to, kept between runs, else the
    // user's pictures folder, else the home folder.
    static QString saveFolder();
    // Keeps the folder of a file just saved for the next save dialog.
    static void rememberSaveFolder(const QString& savedFile);

  private:
    // The straight edge on the chart, if it crosses both outer scales, as the values of an
    // isopleth.
    StraightEdges laidEdge() const;

    DrawingArea& area_;
    Dialogs dialogs_;
};

} // namespace nomogram
