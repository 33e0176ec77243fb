#pragma once

#include "charts/chart_relation.h"
#include "charts/working_variables.h"
#include "drawing/geometry.h"
#include "reading/chart_marks.h"
#include "reading/chart_reading.h"
#include "reading/chart_sweep.h"
#include "reading/edge_reading.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nomogram {

// One line of the readout: a scale's caption and what the edge reads on it, or "exact" and the
// answer of the chart's relation.
struct ReadoutLine {
    std::string caption;
    std::string value;

    bool operator==(const ReadoutLine&) const = default;
};

// Which end of the straight edge a key moves: the one on the left scale or the one on the right.
enum class EdgeEnd { Left, Right };
// Along a scale towards its end higher on the screen (or further right), or the other way.
enum class StepDirection { Up, Down };
// To the next graduation, or to the next one the chart wrote a label beside.
enum class StepSize { Graduation, Labelled };

// The straight edge a user lays across a drawn chart, and what it reads there: where its ends go
// as the pointer or the keys move them, and the readout's lines. It knows nothing of how the
// edge is shown. Points are in the chart's own pixels, whatever the screen's scale.
class StraightEdgeModel {
  public:
    // An end that comes this close to a graduation of an outer scale jumps onto it.
    static constexpr double kSnapDistance = 4;
    // A press that moves less than this before its release lays no edge.
    static constexpr double kShortestDrag = 3;

    // The chart now shown, with what it marked while it was drawn; takes any edge away.
    void setChart(ChartMarks marks, const WorkingVariables& vars, const ChartRelation* relation);
    bool hasChart() const { return marks_.has_value() && relation_ != nullptr; }
    // What the chart shown marked; nullptr before a chart.
    const ChartMarks* marks() const { return marks_ ? &*marks_ : nullptr; }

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

    // Moves one end of the edge to the next graduation of its outer scale, up or down it (up:
    // towards the scale's end that lies higher on the screen, or further right when both lie
    // level); the other end stays. Without an edge it lays one from the left scale's middle
    // graduation to the right scale's. An end not on a graduation starts from the one nearest
    // where the edge crosses its scale. False at the end of the scale (the ends are then put on
    // their graduations) and without a chart or its two outer scales.
    bool step(EdgeEnd end, StepDirection direction, StepSize size);
    // Pins the end on the given outer scale where it lies, as a double-click there does; lays
    // the edge first when there is none. False when the chart has no such scale.
    bool pinEnd(EdgeEnd end);

    bool isLaid() const { return edge_.has_value(); }
    bool isDragging() const { return press_.has_value(); }
    bool isPinned() const { return pinned_.has_value(); }
    // The outer scale the pinned end lies on and its value there.
    struct PinnedEnd {
        ScaleRole role;
        Extended value;
    };
    const std::optional<PinnedEnd>& pinnedEnd() const { return pinned_; }
    const std::optional<Line>& line() const { return edge_; }

    // The scales left, center and right, then the exact answer; empty without an edge. Values
    // are written with the decimal separator of the chart's labels.
    std::vector<ReadoutLine> readout() const;
    // The readout as text, a line for each, caption and value separated by a tab.
    std::string readoutText() const;
    // The edge as an isopleth through the two outer values it reads, as `render --isopleth`
    // draws one; nothing when it does not cross both outer scales.
    std::optional<ChartReading> isopleth() const;
    // The table of the sweep from the pinned end's value over the other outer scale's labelled
    // graduations (or every one); nothing when no end is pinned.
    std::optional<SweepOutcome>
    sweep(SweptGraduations graduations = SweptGraduations::Labelled) const;

  private:
    // The point of the outer scales' graduation within the snapping distance of `at`, or `at`.
    Point snapped(Point at, bool freely) const;
    std::optional<EdgeReading> reading() const;
    const MarkedScale* outerScale(EdgeEnd end) const;
    // The graduation an end of the edge is at, or the nearest one to where it reads its scale.
    std::size_t graduationOf(EdgeEnd end) const;
    // Lays the edge between the two ends' graduations, the pinned end first.
    void layAtGraduations();

    std::optional<ChartMarks> marks_;
    WorkingVariables vars_;
    const ChartRelation* relation_ = nullptr;
    std::optional<Line> edge_;
    // Where the button went down, while it is held.
    std::optional<Point> press_;
    std::optional<Point> pressPointer_;
    std::optional<PinnedEnd> pinned_;
    // The graduations the keys put the ends on, while the pointer has not moved the edge since.
    std::optional<std::size_t> leftKeyed_;
    std::optional<std::size_t> rightKeyed_;
};

} // namespace nomogram
