/*
 * Records a chart's scales, graduations and labels while passing canvas calls on to an optional
 * target. Plain drawing calls are just forwarded, and do nothing when target_ is null; the mark
 * calls update marks_ first and then forward, so recording works with or without a target. The
 * mark calls share scaleOf, which finds or creates the entry for a role.
 */
#include "reading/marking_canvas.h"

#include <algorithm>

namespace nomogram {

void MarkingCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                             std::int32_t bottom) {
    if (target_ != nullptr) {
        target_->fillRect(left, top, right, bottom);
    }
}

void MarkingCanvas::moveTo(std::int32_t x, std::int32_t y) {
    if (target_ != nullptr) {
        target_->moveTo(x, y);
    }
}

void MarkingCanvas::lineTo(std::int32_t x, std::int32_t y) {
    if (target_ != nullptr) {
        target_->lineTo(x, y);
    }
}

void MarkingCanvas::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
    if (target_ != nullptr) {
        target_->textOut(x, y, text);
    }
}

void MarkingCanvas::setPenColor(Color color) {
    if (target_ != nullptr) {
        target_->setPenColor(color);
    }
}

void MarkingCanvas::setPenWidth(std::int32_t width) {
    if (target_ != nullptr) {
        target_->setPenWidth(width);
    }
}

void MarkingCanvas::arc(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, std::int32_t startAngle, std::int32_t angleLength) {
    if (target_ != nullptr) {
        target_->arc(left, top, right, bottom, startAngle, angleLength);
    }
}

// Marking a role again replaces its caption and keeps the graduations gathered so far.
void MarkingCanvas::markScale(ScaleRole role, std::string_view caption) {
    scaleOf(role).caption = caption;
    if (target_ != nullptr) {
        target_->markScale(role, caption);
    }
}

void MarkingCanvas::markGraduation(ScaleRole role, Extended value, double x, double y) {
    scaleOf(role).graduations.push_back(Graduation{Extended(value), Point{x, y}});
    if (target_ != nullptr) {
        target_->markGraduation(role, value, x, y);
    }
}

// The label goes to the role's latest graduation, so a chart has to mark it before adding the next
// one.
void MarkingCanvas::markLabel(ScaleRole role) {
    std::vector<Graduation>& graduations = scaleOf(role).graduations;
    // A label before any graduation names none.
    if (!graduations.empty()) {
        graduations.back().labelled = true;
    }
    if (target_ != nullptr) {
        target_->markLabel(role);
    }
}

// Scales are kept in the order their roles are first marked, by caption, graduation or label. The
// returned reference holds only until another role is added, since emplace_back may move the
// vector's elements.
MarkedScale& MarkingCanvas::scaleOf(ScaleRole role) {
    const auto found = std::find_if(marks_.scales.begin(), marks_.scales.end(),
                                    [role](const MarkedScale& s) { return s.role == role; });
    if (found != marks_.scales.end()) {
        return *found;
    }
    return marks_.scales.emplace_back(MarkedScale{role, "", {}});
}

} // namespace nomogram
