#include "window/straight_edge.h"

#include "canvas/raster_canvas.h"
#include "drawing/format_fixed.h"
#include "drawing/prologue.h"
#include "reading/scale_function.h"
#include "reading/value_text.h"
#include "window/chart_font.h"
#include "window/shown_value.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <variant>

namespace nomogram {
namespace {

constexpr int kPadding = 4;
// Between the captions' column and the values' column.
constexpr int kColumnGap = 12;

// Whether a point of the edge's line lies on the edge itself, within half a pixel of its ends.
bool onEdge(const Line& edge, Point at) {
    const double length = distance(edge.from, edge.to);
    return distance(edge.from, at) <= length + 0.5 && distance(edge.to, at) <= length + 0.5;
}

bool isOuter(ScaleRole role) {
    return role == ScaleRole::Left || role == ScaleRole::Right;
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
    if (squared == 0) {
        return 0;
    }
    return std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0);
}

// A point of a scale's line of graduations, and the value a reader finds there.
struct ScalePoint {
    Point at;
    long double value;
};

// The point of a scale's line of graduations nearest p, its value interpolated along the scale's
// function; nothing for a scale without graduations.
std::optional<ScalePoint> nearestOnScale(const MarkedScale& scale, const ScaleFunction& f,
                                         Point p) {
    const std::vector<Graduation>& marks = scale.graduations;
    if (marks.empty()) {
        return std::nullopt;
    }
    ScalePoint best{marks.front().at, marks.front().value};
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const Graduation& from = marks[i - 1];
        const Graduation& to = marks[i];
        const double t = nearestFraction(from.at, to.at, p);
        const Point candidate = between(from.at, to.at, t);
        if (distance(candidate, p) < distance(best.at, p)) {
            best = {candidate, valueBetween(f, from.value, to.value, t)};
        }
    }
    return best;
}

const Graduation* nearestGraduation(const MarkedScale& scale, Point p) {
    const auto found = std::ranges::min_element(
        scale.graduations, {}, [p](const Graduation& g) { return distance(g.at, p); });
    return found == scale.graduations.end() ? nullptr : &*found;
}

// How many of the chart's pixels inside the box, in client-area pixels, are not white.
int drawnPixels(const RgbImage& area, const QRect& box) {
    const QRect inside =
        box.translated(-kAreaLeft, -kAreaTop).intersected(QRect(0, 0, area.width, area.height));
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            count += area.at(x, y) == kOpaqueWhite ? 0 : 1;
        }
    }
    return count;
}

// About how many pixels of the edge lie inside the box: its length there.
int edgePixels(const Line& edge, const QRect& box) {
    const double length = distance(edge.from, edge.to);
    const int steps = static_cast<int>(std::ceil(length));
    int count = 0;
    for (int i = 0; i <= steps; ++i) {
        const Point p =
            between(edge.from, edge.to, steps == 0 ? 0.0 : static_cast<double>(i) / steps);
        count += box.contains(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)))
                     ? 1
                     : 0;
    }
    return count;
}

} // namespace

void StraightEdge::setChart(ChartMarks marks, const WorkingVariables& vars,
                            const ChartRelation* relation) {
    marks_ = std::move(marks);
    vars_ = vars;
    relation_ = relation;
    remove();
}

Point StraightEdge::snapped(Point at, bool freely) const {
    if (freely || !marks_) {
        return at;
    }
    const Graduation* best = nullptr;
    for (const MarkedScale& scale : marks_->scales) {
        if (!isOuter(scale.role)) {
            continue;
        }
        const Graduation* near = nearestGraduation(scale, at);
        if (near != nullptr && distance(near->at, at) <= kSnapDistance &&
            (best == nullptr || distance(near->at, at) < distance(best->at, at))) {
            best = near;
        }
    }
    return best == nullptr ? at : best->at;
}

void StraightEdge::press(Point at, bool freely) {
    if (!marks_ || relation_ == nullptr) {
        return;
    }
    if (pinned_) {
        // A click puts the free end down where it is.
        pinned_.reset();
        edge_->to = snapped(at, freely);
        return;
    }
    press_ = snapped(at, freely);
    pressPointer_ = at;
}

void StraightEdge::drag(Point to, bool freely) {
    if (pinned_) {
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
    pressPointer_.reset();
    edge_ = Line{*press_, snapped(to, freely)};
}

void StraightEdge::release() {
    press_.reset();
    pressPointer_.reset();
}

bool StraightEdge::pin(Point at, bool freely) {
    release();
    pinned_.reset();
    if (!marks_ || relation_ == nullptr) {
        return false;
    }
    const MarkedScale* scale = nullptr;
    std::optional<ScalePoint> on;
    for (const MarkedScale& candidate : marks_->scales) {
        if (!isOuter(candidate.role)) {
            continue;
        }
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
        const Graduation& graduation = *nearestGraduation(*scale, at);
        on = ScalePoint{graduation.at, graduation.value};
    }
    edge_ = Line{on->at, at};
    pinned_ = PinnedEnd{scale->role, on->value};
    return true;
}

void StraightEdge::remove() {
    edge_.reset();
    release();
    pinned_.reset();
}

std::optional<EdgeReading> StraightEdge::reading() const {
    if (!edge_ || !marks_ || relation_ == nullptr || edge_->from == edge_->to) {
        return std::nullopt;
    }
    EdgeReading read = readEdge(*marks_, *relation_, vars_, *edge_);
    // The edge reads only the scales it lies across, not those its line would meet beyond it.
    for (EdgeScaleReading& scale : read.scales) {
        if (scale.crossing && !onEdge(*edge_, scale.crossing->at)) {
            scale.crossing.reset();
        }
    }
    std::ranges::stable_sort(read.scales, {},
                             [](const EdgeScaleReading& s) { return roleRank(s.role); });
    return read;
}

StraightEdge::OuterValues StraightEdge::outerValues(const EdgeReading& reading) const {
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

QList<StraightEdge::ReadoutLine> StraightEdge::readout() const {
    QList<ReadoutLine> lines;
    const std::optional<EdgeReading> read = reading();
    if (!read) {
        return lines;
    }
    for (const EdgeScaleReading& scale : read->scales) {
        lines.append({QString::fromStdString(scale.caption),
                      scale.crossing ? shownValue(scale.crossing->value, scale.unit)
                                     : QStringLiteral("off scale")});
    }
    const OuterValues outer = outerValues(*read);
    const std::optional<long double> exact =
        outer.left && outer.right ? relation_->answer(*outer.left, *outer.right) : std::nullopt;
    QString answer = QStringLiteral("needs both outer scales");
    if (exact) {
        answer = shownValue(*exact, relation_->center.unit);
    } else if (outer.left && outer.right) {
        answer = QStringLiteral("none");
    }
    lines.append({QStringLiteral("exact"), answer});
    return lines;
}

QString StraightEdge::readoutText() const {
    QString text;
    for (const ReadoutLine& line : readout()) {
        text += line.caption + QLatin1Char('\t') + line.value + QLatin1Char('\n');
    }
    return text;
}

std::optional<ChartReading> StraightEdge::isopleth() const {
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

std::optional<SweepOutcome> StraightEdge::sweep() const {
    if (!pinned_ || !marks_ || relation_ == nullptr) {
        return std::nullopt;
    }
    return sweepMarks(*marks_, *relation_, vars_, SweepSettings{pinned_->role, pinned_->value});
}

QRect StraightEdge::readoutRect(const QList<ReadoutLine>& lines, const RgbImage& area) const {
    const QFontMetrics metrics(chartFont());
    int captions = 0;
    int values = 0;
    for (const ReadoutLine& line : lines) {
        captions = std::max(captions, metrics.horizontalAdvance(line.caption));
        values = std::max(values, metrics.horizontalAdvance(line.value));
    }
    const QSize size(captions + kColumnGap + values + 2 * kPadding,
                     static_cast<int>(lines.size()) * metrics.height() + 2 * kPadding);
    const QRect frame(QPoint(kFrameLeft + 1, kFrameTop + 1),
                      QPoint(kFrameRight - 1, kFrameBottom - 1));
    const std::array corners{
        QRect(frame.topRight() - QPoint(size.width() - 1, 0), size),
        QRect(frame.bottomRight() - QPoint(size.width() - 1, size.height() - 1), size),
        QRect(frame.bottomLeft() - QPoint(0, size.height() - 1), size),
        QRect(frame.topLeft(), size)};
    const QPointF middle =
        edge_ ? QPointF((edge_->from.x + edge_->to.x) / 2, (edge_->from.y + edge_->to.y) / 2)
              : QPointF(frame.center());
    const auto covered = [&](const QRect& corner) {
        return drawnPixels(area, corner) + (edge_ ? edgePixels(*edge_, corner) : 0);
    };
    const auto apart = [&](const QRect& corner) {
        const QPointF away = QPointF(corner.center()) - middle;
        return away.x() * away.x() + away.y() * away.y();
    };
    return *std::ranges::min_element(corners, [&](const QRect& a, const QRect& b) {
        const int coveredA = covered(a);
        const int coveredB = covered(b);
        return coveredA != coveredB ? coveredA < coveredB : apart(a) > apart(b);
    });
}

void StraightEdge::paint(QPainter& painter, const RgbImage& area) const {
    if (!edge_) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // One device pixel wide on any screen, like the chart's own lines.
    QPen pen(QColor(rgbOf(kStraightEdgeColor)), 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(QPointF(edge_->from.x, edge_->from.y), QPointF(edge_->to.x, edge_->to.y));
    const QList<ReadoutLine> lines = readout();
    if (!lines.isEmpty()) {
        const QRect box = readoutRect(lines, area);
        painter.fillRect(box, QColor(255, 255, 255, 230));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setFont(chartFont());
        painter.setPen(Qt::black);
        const QFontMetrics metrics(chartFont());
        int captions = 0;
        for (const ReadoutLine& line : lines) {
            captions = std::max(captions, metrics.horizontalAdvance(line.caption));
        }
        int y = box.top() + kPadding + metrics.ascent();
        for (const ReadoutLine& line : lines) {
            painter.drawText(box.left() + kPadding, y, line.caption);
            painter.drawText(box.left() + kPadding + captions + kColumnGap, y, line.value);
            y += metrics.height();
        }
    }
    painter.restore();
}

} // namespace nomogram
