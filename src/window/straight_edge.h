#pragma once

#include "canvas/rgb_image.h"
#include "charts/chart_relation.h"
#include "charts/working_variables.h"
#include "drawing/geometry.h"
#include "reading/chart_marks.h"
#include "reading/chart_reading.h"
#include "reading/chart_sweep.h"
#include "reading/edge_reading.h"

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

class QPainter;

namespace nomogram {

// The straight edge a user lays across the chart on screen, and what it reads there. It is
// painted over the chart and never into it, so taking it away leaves the chart's pixels as they
// were. Points are in the chart's own pixels, whatever the screen's scale.
class StraightEdge {
  public:
    // An end that comes this close to a graduation of an outer scale jumps onto it.
    static constexpr double kSnapDistance = 4;
    // A press that moves less than this before its release lays no edge.
    static constexpr double kShortestDrag = 3;

    // One line of the readout: a scale's caption and what the edge reads on it, or "exact" and
    // the answer of the chart's relation.
    struct ReadoutLine {
        QString caption;
        QString value;
    };

    // The chart now on screen, with what it marked while it was drawn.
    void setChart(ChartMarks marks, const WorkingVariables& vars, const ChartRelation* relation);

    // `freely`: the end goes exactly where the pointer is, without snapping (Shift held).
    void press(Point at, bool freely);
    // The pointer moved: the end being dragged, or the free end of a pinned edge, follows it.
    void drag(Point to, bool freely);
    void release();
    // Pins the edge's first end to the nearest graduation of the outer scale at `at` (to the
    // point of the scale nearest `at` when `freely`); the other end then follows `drag`. False,
    // and unpinned, when `at` lies on no outer scale.
    bool pin(Point at, bool freely);
    void remove();

    bool isLaid() const { return edge_.has_value(); }
    bool isDragging() const { return press_.has_value(); }
    bool isPinned() const { return pinned_.has_value(); }
    // The outer scale the pinned end lies on and its value there.
    struct PinnedEnd {
        ScaleRole role;
        long double value;
    };
    const std::optional<PinnedEnd>& pinnedEnd() const { return pinned_; }
    const std::optional<Line>& line() const { return edge_; }

    // The scales left, center and right, then the exact answer; empty without an edge.
    QList<ReadoutLine> readout() const;
    // The readout as text, a line for each, caption and value separated by a tab.
    QString readoutText() const;
    // The edge as an isopleth through the two outer values it reads, as `render --isopleth`
    // draws one; nothing when it does not cross both outer scales.
    std::optional<ChartReading> isopleth() const;

    // The table of the sweep from the pinned end's value over the other outer scale's labelled
    // graduations; nothing when no end is pinned.
    std::optional<SweepOutcome> sweep() const;

    // `area`: the chart's pixels beneath, the drawing area (335, 3)-(1015, 683).
    void paint(QPainter& painter, const RgbImage& area) const;
    // Where the readout is painted: the corner of the plot frame where it covers the fewest of
    // the chart's drawn pixels and of the edge's, and of those the one farthest from the edge.
    QRect readoutRect(const QList<ReadoutLine>& lines, const RgbImage& area) const;

  private:
    // The point of the outer scales' graduation within the snapping distance of `at`, or `at`.
    Point snapped(Point at, bool freely) const;
    // The left and right values where the edge crosses the outer scales, if it crosses them.
    struct OuterValues {
        std::optional<long double> left;
        std::optional<long double> right;
    };
    OuterValues outerValues(const EdgeReading& reading) const;
    std::optional<EdgeReading> reading() const;

    std::optional<ChartMarks> marks_;
    WorkingVariables vars_;
    const ChartRelation* relation_ = nullptr;
    std::optional<Line> edge_;
    // Where the button went down, while it is held.
    std::optional<Point> press_;
    std::optional<Point> pressPointer_;
    std::optional<PinnedEnd> pinned_;
};

} // namespace nomogram
