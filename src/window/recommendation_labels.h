#pragma once

#include "charts/fields.h"
#include "drawing/recommendations.h"

#include <array>
#include <cstddef>

class QLabel;

namespace nomogram {

// The yellow labels beside the fields, which a chart's prologue gives its suggested values.
class RecommendationLabels final : public RecommendationDisplay {
  public:
    // The label that shows the suggestion for `field`, at its width in the layout.
    void add(Field field, QLabel& label);
    // The label of `field`; nullptr for a field without one.
    QLabel* label(Field field) const { return labels_[static_cast<std::size_t>(field)].label; }

    void showRecommendations(const Recommendations& captions) override;

  private:
    struct Shown {
        QLabel* label = nullptr;
        int layoutWidth = 0;
    };
    std::array<Shown, kAllFields.size()> labels_{};
};

} // namespace nomogram
