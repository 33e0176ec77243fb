#pragma once

#include "charts/fields.h"
#include "drawing/recommendations.h"

#include <array>

class QLabel;

namespace nomogram {

// The yellow labels beside the fields, which a chart's prologue gives its suggested values.
class RecommendationLabels final : public RecommendationDisplay {
  public:
    // The label that shows the suggestion for `field`, at its width in the layout.
    void add(Field field, QLabel& label);

    void showRecommendations(const Recommendations& captions) override;

  private:
    struct Shown {
        QLabel* label = nullptr;
        int layoutWidth = 0;
    };
    std::array<Shown, kAllFields.size()> labels_{};
};

} // namespace nomogram
