#pragma once

#include "drawing/canvas.h"
#include "drawing/recommendations.h"
#include "text/text_escaping.h"

#include <string>

namespace nomogram {

// Records every operation as one line of text (the `ops` format):
//   Captions "R1" "R2" "R3" "R4" | FillRect L T R B | TextOut X Y "TEXT" | MoveTo X Y |
//   LineTo X Y | PenColor C | PenWidth W | Arc L T R B START LENGTH | Error "MESSAGE"
// Texts are quoted as `quoted` writes them, so that no text can end a line or forge one.
class TraceCanvas final : public Canvas, public RecommendationDisplay {
  public:
    // Room for a whole chart's lines, so recording one does not keep growing the text.
    TraceCanvas() { text_.reserve(16 * 1024); }

    void fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, const std::string& text) override;
    void setPenColor(Color color) override;
    void setPenWidth(std::int32_t width) override;
    void arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
             std::int32_t startAngle, std::int32_t angleLength) override;
    void showRecommendations(const Recommendations& captions) override;

    // The last line of a chart that failed.
    void recordFailure(const std::string& message);

    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

} // namespace nomogram
