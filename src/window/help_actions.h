#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace nomogram {

// How to read a chart with the straight edge, what the fields do, and the shortcuts.
QString helpText();
// The program's version, licence and where the project lives.
QString aboutText();

// Help (F1, from anywhere in the window) and About, offered by the drawing area's context menu.
class HelpActions final : public QObject {
  public:
    // Shows a text under a title; replaceable, so that all of it runs without dialogs.
    using Show = std::function<void(const QString& title, const QString& text)>;

    // Adds the two actions to `surface`; the dialogs belong to its window.
    explicit HelpActions(QWidget& surface);

    void setShow(Show show);
    QAction* helpAction() const { return help_; }
    QAction* aboutAction() const { return about_; }

  private:
    QAction* help_;
    QAction* about_;
    Show showHelp_;
    Show showAbout_;
};

} // namespace nomogram
