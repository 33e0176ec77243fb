#pragma once

#include "drawing/canvas.h"
#include "reading/chart_marks.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace nomogram {

// Passes every call on to another canvas, where there is one, and keeps the scales and
// graduations the chart marks: one pass both draws a chart and records where to read it.
class MarkingCanvas final : public Canvas {
  public:
    // `target` is not owned and may be null: then nothing is drawn and only the marks are kept.
    explicit MarkingCanvas(Canvas* target = nullptr) : target_(target) {}

    void fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, const std::string& text) override;
    void setPenColor(Color color) override;
    void setPenWidth(std::int32_t width) override;
    void arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
             std::int32_t startAngle, std::int32_t angleLength) override;
    void markScale(ScaleRole role, std::string_view caption) override;
    void markGraduation(ScaleRole role, Extended value, double x, double y) override;
    void markLabel(ScaleRole role) override;

    const ChartMarks& marks() const { return marks_; }

  private:
    MarkedScale& scaleOf(ScaleRole role);

    Canvas* target_;
    ChartMarks marks_;
};

} // namespace nomogram
