#pragma once

#include "charts/chart_relation.h"
#include "charts/working_variables.h"
#include "reading/chart_marks.h"
#include "reading/edge_reading.h"
#include "reading/geometry.h"

#include <QRect>
#include <QStringList>
#include <optional>

class QPainter;

namespace nomogram {

// The straight edge a user lays across the chart on screen, and what it reads there. It is
// painted over the chart and never into it, so taking it away leaves the chart's pixels as they
// were.
class StraightEdge {
  public:
    // The chart now on screen, with what it marked while it was drawn.
    void setChart(ChartMarks marks, const WorkingVariables& vars, const ChartRelation* relation);

    void press(Point at);
    void drag(Point to);
    void remove();
    bool isLaid() const { return edge_.has_value(); }
    bool isDragging() const { return dragging_; }
    void release() { dragging_ = false; }

    // One line per scale ("caption: value" or "caption: off scale"), then the exact answer.
    QStringList readout() const;
    void paint(QPainter& painter) const;
    // Where the readout is painted: the corner of the plot frame farthest from the edge.
    QRect readoutRect(const QStringList& lines) const;

  private:
    std::optional<ChartMarks> marks_;
    WorkingVariables vars_;
    const ChartRelation* relation_ = nullptr;
    std::optional<Line> edge_;
    bool dragging_ = false;
};

} // namespace nomogram
