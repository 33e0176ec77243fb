/*
 * Holds the state behind one front end: the fields, the chart shown, the working variables and the
 * straight edge, and keeps them in step. Drawing sends a chart through two wrapping canvases, one
 * collecting the marks the edge needs and one noting whether anything was drawn, and only a chart
 * that drew something replaces the one shown. Opening an address sets the fields, draws, then lays
 * the edge, in that order, because each step uses what the one before it left.
 */
#include "frontend/front_end.h"

#include "reading/chart_reading.h"
#include "reading/local_value_text.h"
#include "reading/marking_canvas.h"
#include "reading/value_text.h"
#include "text/text_escaping.h"

#include <utility>
#include <variant>

namespace nomogram {
namespace {

// Passes a chart's drawing on and notes whether it drew anything: a chart that fails in its
// set-up draws nothing, and the chart shown before it stays.
class NoticingCanvas final : public Canvas {
  public:
    // Keeps only a reference, so the target must outlive this canvas; draw() has both on hand for
    // a single call.
    explicit NoticingCanvas(Canvas& target) : target_(target) {}

    bool drewAnything() const { return drew_; }

    void fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override {
        drew_ = true;
        target_.fillRect(left, top, right, bottom);
    }
    // Moving the pen leaves nothing on the canvas, so it does not count as drawing. The pen
    // settings and marks below are passed on uncounted for the same reason.
    void moveTo(std::int32_t x, std::int32_t y) override { target_.moveTo(x, y); }
    void lineTo(std::int32_t x, std::int32_t y) override {
        drew_ = true;
        target_.lineTo(x, y);
    }
    void textOut(std::int32_t x, std::int32_t y, const std::string& text) override {
        drew_ = true;
        target_.textOut(x, y, text);
    }
    void setPenColor(Color color) override { target_.setPenColor(color); }
    void setPenWidth(std::int32_t width) override { target_.setPenWidth(width); }
    void arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
             std::int32_t startAngle, std::int32_t angleLength) override {
        drew_ = true;
        target_.arc(left, top, right, bottom, startAngle, angleLength);
    }
    void markScale(ScaleRole role, std::string_view caption) override {
        target_.markScale(role, caption);
    }
    void markGraduation(ScaleRole role, Extended value, double x, double y) override {
        target_.markGraduation(role, value, x, y);
    }
    void markLabel(ScaleRole role) override { target_.markLabel(role); }

  private:
    Canvas& target_;
    bool drew_ = false;
};

// Keeps the captions shown last; they stay empty when the chart shows none, which Drawn passes on
// as no recommendations.
class RecordedRecommendations final : public RecommendationDisplay {
  public:
    void showRecommendations(const Recommendations& captions) override { captions_ = captions; }
    const std::optional<Recommendations>& captions() const { return captions_; }

  private:
    std::optional<Recommendations> captions_;
};

// The point of a value given on an outer scale: the graduation's own point when the value is
// written as a graduation's is (so that an edge opened from an address lies exactly where one
// snapped there by hand lies), else where the value was placed.
Point pointOfValue(const ChartMarks& marks, ScaleRole role, Extended value,
                   const ScaleReading& placed) {
    if (const MarkedScale* scale = marks.scale(role)) {
        // Comparing written forms lets 40 find a graduation computed as 40.00000000001, since both
        // are written "40".
        const std::string written = edgeValueText(value);
        for (const Graduation& graduation : scale->graduations) {
            if (edgeValueText(graduation.value) == written) {
                return graduation.at;
            }
        }
    }
    return placed.at.value_or(Point{});
}

} // namespace

FrontEnd::FrontEnd(FrontEndKind kind) : kind_(kind) {}

void FrontEnd::setField(Field field, std::string text) {
    fields_.setFieldText(field, std::move(text));
}

FrontEnd::Drawn FrontEnd::draw(const ChartEntry& chart, Canvas& canvas) {
    ChartClick click(chart);
    // The click gets its own copy of the texts, so a later setField does not alter what address()
    // reports for the chart already drawn.
    click.fieldTexts = fields_;
    NoticingCanvas noticing(canvas);
    // Calls reach the marking canvas first, then the noticing one, then the caller's canvas.
    MarkingCanvas marking(&noticing);
    RecordedRecommendations recommendations;
    const std::optional<std::string> failure = drawClick(click, marking, recommendations, vars_);
    Drawn drawn{noticing.drewAnything(),
                failure ? std::optional(failureReport(*failure, kind_)) : std::nullopt,
                recommendations.captions()};
    // A chart that failed partway still counts if it drew something: it becomes the chart shown
    // and its failure report is returned as well. If nothing was drawn, the earlier chart and its
    // edge stay untouched.
    if (drawn.drewAnything) {
        shown_ = std::move(click);
        edge_.setChart(marking.marks(), vars_, &chart.relation);
    }
    return drawn;
}

void FrontEnd::clearChart() {
    shown_.reset();
    // A fresh model drops the marks, the edge and the pin together, so no edge outlives its chart.
    edge_ = StraightEdgeModel();
}

std::string FrontEnd::readoutDescription() const {
    std::string text = edge_.readoutText();
    if (text.empty()) {
        return "No straight edge laid.";
    }
    if (const auto& pinned = edge_.pinnedEnd(); pinned && shown_) {
        const Unit unit = shown_->chart->relation.rule(pinned->role).unit;
        text += "The " + std::string(roleName(pinned->role)) + " end is pinned at " +
                localValueText(pinned->value, unit) + ".\n";
    }
    return text;
}

std::optional<Address> FrontEnd::address() const {
    if (!shown_) {
        return std::nullopt;
    }
    Address address{shown_->chart, shown_->fieldTexts, std::nullopt};
    // Both outer values are needed to write an edge; if either end has none, the address names the
    // chart and fields alone.
    if (const std::optional<ChartReading> through = edge_.isopleth();
        through && through->left.value && through->right.value) {
        address.edge =
            EdgeValues{edgeValueText(*through->left.value), edgeValueText(*through->right.value)};
    }
    return address;
}

FrontEnd::Opened FrontEnd::open(const AddressReading& reading, Canvas& canvas) {
    Opened opened{{}, reading.problems};
    // Returns before anything is changed, so an unreadable address leaves the fields, chart and
    // edge as they were.
    if (!reading.address) {
        return opened;
    }
    // Must come before draw(), which takes its texts from fields_. The new fields stay even if the
    // chart then draws nothing.
    fields_ = reading.address->fields;
    opened.drawn = draw(*reading.address->chart, canvas);
    // When nothing was drawn, the chart shown is still the earlier one, and the address's edge
    // values were not meant for its scales.
    if (reading.address->edge && opened.drawn.drewAnything) {
        if (auto problem = layEdge(*reading.address->edge)) {
            opened.problems.push_back(std::move(*problem));
        }
    }
    return opened;
}

// Needs a chart shown with its marks, as both are dereferenced unchecked; open() calls it only
// after a draw that set them.
std::optional<std::string> FrontEnd::layEdge(const EdgeValues& values) {
    const ChartMarks* marks = edge_.marks();
    const IsoplethValues numbers = isoplethValues(values);
    const ReadingOutcome outcome =
        readMarks(*marks, shown_->chart->relation, vars_, numbers.left, numbers.right);
    const std::string named = "the straight edge through " + quotedText(values.left) + " and " +
                              quotedText(values.right) + " ";
    // Values the chart cannot read end here, before the edge is touched.
    if (const auto* failure = std::get_if<ReadingFailure>(&outcome)) {
        return named + "was not laid: " + failure->message;
    }
    const auto& reading = std::get<ChartReading>(outcome);
    // Laid as a hand drags it, without snapping, from the left scale's point to the right's.
    edge_.press(pointOfValue(*marks, ScaleRole::Left, numbers.left, reading.left), true);
    edge_.drag(pointOfValue(*marks, ScaleRole::Right, numbers.right, reading.right), true);
    edge_.release();
    if (!edge_.isLaid()) {
        return named + "was not laid: its two points lie too close together";
    }
    return std::nullopt;
}

} // namespace nomogram
