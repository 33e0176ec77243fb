/*
 * Keeps one straight edge over a drawn chart and turns pointer moves and key steps into its two
 * end points, from which all readings are worked out afresh on request. With the pointer, press
 * records a start, drag lays or moves the edge and release forgets the start; pin and pinEnd
 * instead hold one end while drag moves the other. Keys work on graduation indices, which pointer
 * moves that change the edge discard. The pinned end is kept as the edge's first point, because
 * drag moves only the second. The readout and the isopleth both go through reading(), while the
 * sweep needs only the pinned value.
 */
#include "reading/straight_edge_model.h"

#include "reading/local_value_text.h"
#include "reading/scale_function.h"
#include "reading/scale_geometry.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace nomogram {
namespace {

// Whether a point of the edge's line lies on the edge itself, within half a pixel of its ends.
bool onEdge(const Line& edge, Point at) {
    // The point is already on the edge's line, so bounding its distance from both ends bounds it
    // along the edge. With a length of 100, a point 0.4 beyond one end is 100.4 from the other and
    // counts; one 0.6 beyond is 100.6 away and does not.
    const double length = distance(edge.from, edge.to);
    return distance(edge.from, at) <= length + 0.5 && distance(edge.to, at) <= length + 0.5;
}

bool isOuter(ScaleRole role) {
    return role == ScaleRole::Left || role == ScaleRole::Right;
}

ScaleRole roleOf(EdgeEnd end) {
    return end == EdgeEnd::Left ? ScaleRole::Left : ScaleRole::Right;
}

int roleRank(ScaleRole role) {
    switch (role) {
    case ScaleRole::Left:
        return 0;
    case ScaleRole::Center:
        return 1;
    case ScaleRole::Right:
        return 2;
    }
    return 3;
}

// How far along the segment from a to b its point nearest p lies, from 0 to 1.
double nearestFraction(Point a, Point b, Point p) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    // Two graduations on one point give a segment without length, which would divide by zero
    // below.
    if (squared == 0) {
        return 0;
    }
    // Projects p onto the segment and clamps to its ends: from (0,0) to (10,0), p = (13,4) gives
    // 130/100 = 1.3, so 1.
    return std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0);
}

// A point of a scale's line of graduations, and the value a reader finds there.
struct ScalePoint {
    Point at;
    Extended value;
};

// The point of a scale's line of graduations nearest p, its value interpolated along the scale's
// function; nothing for a scale without graduations.
std::optional<ScalePoint> nearestOnScale(const MarkedScale& scale, const ScaleFunction& f,
                                         Point p) {
    const std::vector<Graduation>& marks = scale.graduations;
    if (marks.empty()) {
        return std::nullopt;
    }
    // Starting from the first graduation gives a scale with a single graduation an answer, as the
    // loop then never runs.
    ScalePoint best{marks.front().at, marks.front().value};
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const Graduation& from = marks[i - 1];
        const Graduation& to = marks[i];
        const double t = nearestFraction(from.at, to.at, p);
        const Point candidate = between(from.at, to.at, t);
        // The value is interpolated only for a nearer candidate, and on a tie the earlier segment
        // in drawing order wins.
        if (distance(candidate, p) < distance(best.at, p)) {
            best = {candidate, valueBetween(f, from.value, to.value, t)};
        }
    }
    return best;
}

// Returns a pointer into the scale's own graduations, or null when there are none; of equally near
// ones, the first in drawing order.
const Graduation* nearestGraduation(const MarkedScale& scale, Point p) {
    const auto found = std::min_element(scale.graduations.begin(), scale.graduations.end(),
                                        [p](const Graduation& a, const Graduation& b) {
                                            return distance(a.at, p) < distance(b.at, p);
                                        });
    return found == scale.graduations.end() ? nullptr : &*found;
}

std::size_t indexOf(const MarkedScale& scale, const Graduation& graduation) {
    // Pointer arithmetic: the graduation must be an element of this very scale's vector, not a
    // copy of one.
    return static_cast<std::size_t>(&graduation - scale.graduations.data());
}

// Whether the graduations after one in drawing order lie higher on the screen: the scale's last
// graduation above its first, or, on a level scale, right of it.
bool laterIsUp(const MarkedScale& scale) {
    const Point first = scale.graduations.front().at;
    const Point last = scale.graduations.back().at;
    // Screen y grows downwards, so a first graduation at y = 400 and a last at y = 50 means later
    // is up. The scale must have a graduation.
    return last.y != first.y ? last.y < first.y : last.x > first.x;
}

// The left and right values where the edge crosses the outer scales, if it crosses them.
struct OuterValues {
    std::optional<Extended> left;
    std::optional<Extended> right;
};

OuterValues outerValues(const EdgeReading& reading) {
    OuterValues values;
    for (const EdgeScaleReading& scale : reading.scales) {
        if (scale.crossing && scale.role == ScaleRole::Left) {
            values.left = scale.crossing->value;
        } else if (scale.crossing && scale.role == ScaleRole::Right) {
            values.right = scale.crossing->value;
        }
    }
    return values;
}

} // namespace

// The relation is kept as a bare pointer and must outlive its use here. Removing the edge also
// drops the keyed indices and the pinned value, which belong to the previous chart's graduations.
void StraightEdgeModel::setChart(ChartMarks marks, const WorkingVariables& vars,
                                 const ChartRelation* relation) {
    marks_ = std::move(marks);
    vars_ = vars;
    relation_ = relation;
    remove();
}

Point StraightEdgeModel::snapped(Point at, bool freely) const {
    if (freely || !marks_) {
        return at;
    }
    const Graduation* best = nullptr;
    for (const MarkedScale& scale : marks_->scales) {
        if (!isOuter(scale.role)) {
            continue;
        }
        const Graduation* near = nearestGraduation(scale, at);
        // The nearest graduation within reach wins across both outer scales, so the result does
        // not depend on the order of the scales.
        if (near != nullptr && distance(near->at, at) <= kSnapDistance &&
            (best == nullptr || distance(near->at, at) < distance(best->at, at))) {
            best = near;
        }
    }
    return best == nullptr ? at : best->at;
}

void StraightEdgeModel::press(Point at, bool freely) {
    if (!hasChart()) {
        return;
    }
    leftKeyed_.reset();
    rightKeyed_.reset();
    // A pinned end implies a laid edge, so edge_ can be dereferenced. No press is recorded here,
    // so further dragging with the same click leaves the edge alone.
    if (pinned_) {
        // A click puts the free end down where it is.
        pinned_.reset();
        edge_->to = snapped(at, freely);
        return;
    }
    press_ = snapped(at, freely);
    // The pointer's own position is kept beside the snapped one, so that a jump onto a graduation
    // does not count as movement in drag.
    pressPointer_ = at;
}

void StraightEdgeModel::drag(Point to, bool freely) {
    if (pinned_) {
        leftKeyed_.reset();
        rightKeyed_.reset();
        edge_->to = snapped(to, freely);
        return;
    }
    if (!press_) {
        return;
    }
    // The edge already laid stays until the pointer has really moved: a click is no drag.
    if (pressPointer_ && distance(*pressPointer_, to) < kShortestDrag) {
        return;
    }
    // The threshold applies once per press: after that the edge follows the pointer even back
    // close to its start.
    pressPointer_.reset();
    edge_ = Line{*press_, snapped(to, freely)};
}

void StraightEdgeModel::release() {
    press_.reset();
    pressPointer_.reset();
}

bool StraightEdgeModel::pin(Point at, bool freely) {
    // Earlier state goes before the search, so a miss leaves nothing pinned, though an edge
    // already laid stays.
    release();
    pinned_.reset();
    leftKeyed_.reset();
    rightKeyed_.reset();
    if (!hasChart()) {
        return false;
    }
    const MarkedScale* scale = nullptr;
    std::optional<ScalePoint> on;
    for (const MarkedScale& candidate : marks_->scales) {
        if (!isOuter(candidate.role)) {
            continue;
        }
        // Distance is measured to the line of the scale, not to its graduations, so a point
        // between two widely spaced graduations still finds it.
        const auto near = nearestOnScale(candidate, relation_->function(candidate.role, vars_), at);
        if (near && distance(near->at, at) <= kSnapDistance &&
            (!on || distance(near->at, at) < distance(on->at, at))) {
            on = near;
            scale = &candidate;
        }
    }
    if (scale == nullptr) {
        return false;
    }
    if (!freely) {
        // This jump may exceed the snapping distance: midway between graduations 40 pixels apart
        // it is 20. A scale that was found has graduations, so the pointer is not null.
        const Graduation& graduation = *nearestGraduation(*scale, at);
        on = ScalePoint{graduation.at, graduation.value};
    }
    edge_ = Line{on->at, at};
    pinned_ = PinnedEnd{scale->role, on->value};
    return true;
}

void StraightEdgeModel::remove() {
    edge_.reset();
    release();
    pinned_.reset();
    leftKeyed_.reset();
    rightKeyed_.reset();
}

// Null also for a scale without graduations, so callers may index or take the first one after a
// single check.
const MarkedScale* StraightEdgeModel::outerScale(EdgeEnd end) const {
    if (!hasChart()) {
        return nullptr;
    }
    const MarkedScale* scale = marks_->scale(roleOf(end));
    return scale == nullptr || scale->graduations.empty() ? nullptr : scale;
}

std::size_t StraightEdgeModel::graduationOf(EdgeEnd end) const {
    const std::optional<std::size_t>& keyed = end == EdgeEnd::Left ? leftKeyed_ : rightKeyed_;
    // A keyed index is taken as it stands, since looking it up by position could pick another
    // graduation drawn at the same point.
    if (keyed) {
        return *keyed;
    }
    const MarkedScale& scale = *outerScale(end);
    if (!edge_) {
        // The middle graduation, rounded towards the later one: index 2 of 5, and also 2 of 4.
        return scale.graduations.size() / 2;
    }
    // Where the edge reads the scale, or else the end of the edge nearer to it.
    std::optional<Point> near;
    if (const std::optional<EdgeReading> read = reading()) {
        for (const EdgeScaleReading& crossed : read->scales) {
            if (crossed.role == scale.role && crossed.crossing) {
                near = crossed.crossing->at;
            }
        }
    }
    if (!near) {
        const Graduation* fromNear = nearestGraduation(scale, edge_->from);
        const Graduation* toNear = nearestGraduation(scale, edge_->to);
        near = distance(fromNear->at, edge_->from) <= distance(toNear->at, edge_->to) ? edge_->from
                                                                                      : edge_->to;
    }
    return indexOf(scale, *nearestGraduation(scale, *near));
}

// Both keyed indices must be set and both outer scales present. A pinned end's value is renewed
// too, as the sweep starts from it.
void StraightEdgeModel::layAtGraduations() {
    const Point left = outerScale(EdgeEnd::Left)->graduations[*leftKeyed_].at;
    const Point right = outerScale(EdgeEnd::Right)->graduations[*rightKeyed_].at;
    const bool rightFirst = pinned_ && pinned_->role == ScaleRole::Right;
    edge_ = rightFirst ? Line{right, left} : Line{left, right};
    if (pinned_) {
        const EdgeEnd end = rightFirst ? EdgeEnd::Right : EdgeEnd::Left;
        pinned_->value =
            outerScale(end)->graduations[end == EdgeEnd::Left ? *leftKeyed_ : *rightKeyed_].value;
    }
}

bool StraightEdgeModel::step(EdgeEnd end, StepDirection direction, StepSize size) {
    const MarkedScale* scale = outerScale(end);
    if (scale == nullptr ||
        outerScale(end == EdgeEnd::Left ? EdgeEnd::Right : EdgeEnd::Left) == nullptr) {
        return false;
    }
    release();
    const bool laid = edge_.has_value();
    const std::size_t left = graduationOf(EdgeEnd::Left);
    const std::size_t right = graduationOf(EdgeEnd::Right);
    leftKeyed_ = left;
    rightKeyed_ = right;
    // The first key press only lays the edge and moves no end.
    if (!laid) {
        layAtGraduations();
        return true;
    }
    // A reference to the member itself, so that layAtGraduations sees the new index.
    std::size_t& index = end == EdgeEnd::Left ? *leftKeyed_ : *rightKeyed_;
    const std::vector<Graduation>& marks = scale->graduations;
    // Up on a scale drawn upwards, or down on one drawn downwards, moves to later indices.
    const bool later = (direction == StepDirection::Up) == laterIsUp(*scale);
    const Point from = marks[index].at;
    std::size_t next = index;
    while (later ? next + 1 < marks.size() : next > 0) {
        next = later ? next + 1 : next - 1;
        // Graduations drawn on one point are one place to the reader.
        if (marks[next].at != from && (size == StepSize::Graduation || marks[next].labelled)) {
            index = next;
            layAtGraduations();
            return true;
        }
    }
    // Nothing suitable was found, so index is unchanged, but both ends still go onto their
    // graduations.
    layAtGraduations();
    return false;
}

bool StraightEdgeModel::pinEnd(EdgeEnd end) {
    if (outerScale(EdgeEnd::Left) == nullptr || outerScale(EdgeEnd::Right) == nullptr) {
        return false;
    }
    release();
    leftKeyed_ = graduationOf(EdgeEnd::Left);
    rightKeyed_ = graduationOf(EdgeEnd::Right);
    // The role must be set before laying, as it decides which end comes first; layAtGraduations
    // then replaces the 0 with the graduation's value.
    pinned_ = PinnedEnd{roleOf(end), 0};
    layAtGraduations();
    return true;
}

std::optional<EdgeReading> StraightEdgeModel::reading() const {
    // An edge whose ends coincide has no direction and so reads nothing.
    if (!edge_ || !hasChart() || edge_->from == edge_->to) {
        return std::nullopt;
    }
    EdgeReading read = readEdge(*marks_, *relation_, vars_, *edge_);
    // The edge reads only the scales it lies across, not those its line would meet beyond it.
    for (EdgeScaleReading& scale : read.scales) {
        if (scale.crossing && !onEdge(*edge_, scale.crossing->at)) {
            scale.crossing.reset();
        }
    }
    std::stable_sort(read.scales.begin(), read.scales.end(),
                     [](const EdgeScaleReading& a, const EdgeScaleReading& b) {
                         return roleRank(a.role) < roleRank(b.role);
                     });
    return read;
}

std::vector<ReadoutLine> StraightEdgeModel::readout() const {
    std::vector<ReadoutLine> lines;
    const std::optional<EdgeReading> read = reading();
    if (!read) {
        return lines;
    }
    for (const EdgeScaleReading& scale : read->scales) {
        lines.push_back({scale.caption, scale.crossing
                                            ? localValueText(scale.crossing->value, scale.unit)
                                            : std::string("off scale")});
    }
    const OuterValues outer = outerValues(*read);
    const std::optional<Extended> exact =
        outer.left && outer.right ? relation_->answer(*outer.left, *outer.right) : std::nullopt;
    // Three outcomes: an outer crossing is missing, the relation has no answer for the two values,
    // or the answer itself.
    std::string answer = "needs both outer scales";
    if (exact) {
        answer = localValueText(*exact, relation_->center.unit);
    } else if (outer.left && outer.right) {
        answer = "none";
    }
    lines.push_back({"exact", answer});
    return lines;
}

std::string StraightEdgeModel::readoutText() const {
    std::string text;
    for (const ReadoutLine& line : readout()) {
        text += line.caption + '\t' + line.value + '\n';
    }
    return text;
}

std::optional<ChartReading> StraightEdgeModel::isopleth() const {
    const std::optional<EdgeReading> read = reading();
    if (!read) {
        return std::nullopt;
    }
    const OuterValues outer = outerValues(*read);
    if (!outer.left || !outer.right) {
        return std::nullopt;
    }
    ReadingOutcome outcome = readMarks(*marks_, *relation_, vars_, *outer.left, *outer.right);
    if (auto* found = std::get_if<ChartReading>(&outcome)) {
        return std::move(*found);
    }
    return std::nullopt;
}

std::optional<SweepOutcome> StraightEdgeModel::sweep(SweptGraduations graduations) const {
    if (!pinned_ || !hasChart()) {
        return std::nullopt;
    }
    // Uses the pinned value, so where the free end lies makes no difference.
    return sweepMarks(*marks_, *relation_, vars_,
                      SweepSettings{pinned_->role, pinned_->value, graduations});
}

} // namespace nomogram
