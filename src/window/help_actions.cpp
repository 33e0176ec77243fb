/*
 * Composes the help and About texts and offers them through two actions put on a surface widget.
 * The help joins fixed prose with lines taken from the layout table and the list of save formats,
 * so those parts follow their tables. A triggered action builds its text anew and passes it to a
 * replaceable show function, which by default opens a message box over the surface's window.
 */
#include "window/help_actions.h"
#include "window/qt_text.h"

#include "charts/fields.h"
#include "layout/layout_table.h"
#include "output/chart_format.h"

#include <QAction>
#include <QMessageBox>
#include <QWidget>

namespace nomogram {
namespace {

// "mRvalue: what it changes", a line for each field by the name its label shows, as their
// tooltips say it.
QString fieldLines() {
    // Table items of other kinds are skipped; a ParameterField item must have its field set, as it
    // is dereferenced here.
    QString lines;
    for (const ControlSpec& item : layoutTable()) {
        if (item.kind == ControlKind::ParameterField) {
            lines += QStringLiteral("  ") + qtText(shownFieldName(*item.field)) +
                     QStringLiteral(": ") + qtText(item.toolTip) + QStringLiteral(".\n");
        }
    }
    return lines;
}

// "PNG, SVG or PDF": the formats the window saves a chart in.
QString windowFormatNames() {
    QString names;
    const std::vector<const ChartFormatEntry*> formats = windowFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (i > 0) {
            // With three formats, i = 1 puts a comma before the second and i = 2, the last, puts
            // \" or \" before the third. Two formats get just \" or \", a single one no separator,
            // and an empty list gives an empty string.
            names += i + 1 == formats.size() ? QStringLiteral(" or ") : QStringLiteral(", ");
        }
        names += qtText(formats[i]->name).toUpper();
    }
    return names;
}

} // namespace

QString helpText() {
    // The keys, the 4-pixel snap and the pinning rules are plain text here, tied to no constant: a
    // change of that behaviour has to be made in these sentences too. The field lines, the RESET
    // values and the format names are inserted by calls and need no edit.
    return QStringLiteral(
               "Reading a chart\n"
               "Press a chart button to draw its chart. Drag across the chart with the left "
               "mouse button to lay a straight edge: the box in a corner of the frame shows, for "
               "the left, center and right scales, the value where the edge crosses each, and "
               "the exact answer of the chart's relation for the two outer values.\n"
               "An end that comes within 4 pixels of a graduation of an outer scale snaps onto "
               "it, so the reading is exactly that graduation's value; hold Shift to drag "
               "freely.\n"
               "Double-click an outer scale to pin the edge's end to its nearest graduation "
               "(with Shift, to the point itself): the other end follows the pointer, and a "
               "click puts it down. Esc, a double-click off the scales or a new chart unpins. "
               "With an end pinned, the context menu offers the table of the sweep: the pinned "
               "value against every graduation of the other outer scale.\n"
               "Save and Print carry the straight edge into the file when it crosses both "
               "outer scales.\n\n"
               "The fields\n") +
           fieldLines() + QStringLiteral("  RESET puts them back to ") +
           qtText(initialFieldTexts()) +
           QStringLiteral("; STOP ends the program.\n\n"
                          "Shortcuts\n"
                          "  Ctrl+C: copy the readings as text\n"
                          "  Ctrl+S: save the chart (") +
           windowFormatNames() +
           QStringLiteral(")\n"
                          "  Ctrl+P: print the chart\n"
                          "  Esc: take the straight edge away\n"
                          "  On the chart (Tab reaches it after the controls): Up, Down: move the "
                          "left end of the straight edge to the next graduation; with Shift, the "
                          "right end; Page Up, Page Down: to the next labelled graduation; P: pin "
                          "the left end, Shift+P the right; Shift+F10 or the Menu key: the "
                          "context menu\n"
                          "  F1: this help\n"
                          "  Tab: the next control; Space, Return or Enter presses the button "
                          "that has the focus");
}

QString aboutText() {
    // The version macro has to be a string literal, since it is joined to its neighbours at
    // compile time.
    return QStringLiteral("nomogram " NOMOGRAM_VERSION "\n"
                          "Alignment charts for sundial design.\n"
                          "Licence: MIT\n") +
           qtText(kSiteAddress);
}

// The actions and this object are children of the surface, so the reference held by the default
// show functions lasts as long as they can be triggered. surface.window() is asked for when a box
// opens, not here, so the surface may still be placed in its window after this constructor.
HelpActions::HelpActions(QWidget& surface)
    : QObject(&surface), help_(new QAction(tr("Help"), &surface)),
      about_(new QAction(tr("About nomogram"), &surface)),
      showHelp_([&surface](const QString& title, const QString& text) {
          // Not modal, so that it can stay open beside the chart.
          auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Close,
                                      surface.window());
          // Rich text would collapse the line breaks and the indents that lay out the help.
          box->setTextFormat(Qt::PlainText);
          // Nothing keeps a pointer to the box, so it must free itself on closing. Another trigger
          // while it is open makes a second box.
          box->setAttribute(Qt::WA_DeleteOnClose);
          box->setModal(false);
          box->show();
      }),
      showAbout_([&surface](const QString& title, const QString& text) {
          QMessageBox::about(surface.window(), title, text);
      }) {
    help_->setShortcut(QKeySequence::HelpContents);
    // A shortcut works once a widget holds its action; with the default context it then answers
    // while the surface's window is active.
    surface.addAction(help_);
    surface.addAction(about_);
    // The lambdas read showHelp_ and showAbout_ when triggered, so a later setShow() takes effect
    // without connecting again.
    connect(help_, &QAction::triggered, this,
            [this] { showHelp_(tr("nomogram: help"), helpText()); });
    connect(about_, &QAction::triggered, this,
            [this] { showAbout_(tr("About nomogram"), aboutText()); });
}

void HelpActions::setShow(Show show) {
    // The copy must come before the move, which would leave nothing to copy. An empty function
    // would throw when an action is triggered.
    showHelp_ = show;
    showAbout_ = std::move(show);
}

} // namespace nomogram
