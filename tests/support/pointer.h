#pragma once

#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "reading/chart_reading.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <string_view>
#include <utility>
#include <variant>

namespace nomogram::testing {

// A mouse event at a point of the widget, in its own (logical) pixels.
inline void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(&widget, &event);
}

// Press, move half way, move on, release: a drag with the left button.
inline void dragAcross(QWidget& widget, QPointF from, QPointF to,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
    sendMouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
    sendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
}

// As the toolkit delivers a double-click: press, release, double-click, release.
inline void doubleClickAt(QWidget& widget, QPointF at,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
    sendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
}

// The points of a left and a right value on a chart drawn with the initial fields, as the chart
// drew them.
inline std::pair<QPointF, QPointF> outerPoints(std::string_view chart, long double left,
                                               long double right) {
    const FieldTexts fields;
    const auto reading = std::get<ChartReading>(readChart(*findChart(chart), fields, left, right));
    return {QPointF(reading.left.at->x, reading.left.at->y),
            QPointF(reading.right.at->x, reading.right.at->y)};
}

} // namespace nomogram::testing
