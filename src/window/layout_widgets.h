#pragma once

#include "layout/layout_table.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace nomogram {

class StaticText;

// The widget of one row of the layout table, in its place and with its look: named after the
// control, at its left, top, width and height in its parent, with its caption, colours and font.
QLabel* makeLabel(const ControlSpec& item, QWidget* parent);
// Space, Return and Enter click it when it has the focus.
QPushButton* makeButton(const ControlSpec& item, QWidget* parent);
QLineEdit* makeEdit(const ControlSpec& item, QWidget* parent);
// Takes the keyboard focus in the tab order.
StaticText* makeStaticText(const ControlSpec& item, QWidget* parent);

} // namespace nomogram
