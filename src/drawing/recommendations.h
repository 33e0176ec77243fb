#pragma once

#include <string>

namespace nomogram {

// The captions of the yellow labels recmRvalue, recDisplaceY, recBvalue and Label20.
struct Recommendations {
    std::string mRvalue;
    std::string displaceY;
    std::string bValue;
    std::string vAngle;

    friend bool operator==(const Recommendations&, const Recommendations&) = default;
};

inline const Recommendations kRecommendationsA{"10", "-150", "150", "recommend: N/A"};
inline const Recommendations kRecommendationsB{"N/A", "N/A", "N/A", "recommend: N/A"};
inline const Recommendations kRecommendationsC{"10", "-150", "150", "recommend: 60"};

class RecommendationDisplay {
  public:
    RecommendationDisplay() = default;
    RecommendationDisplay(const RecommendationDisplay&) = delete;
    RecommendationDisplay& operator=(const RecommendationDisplay&) = delete;
    virtual ~RecommendationDisplay() = default;

    virtual void showRecommendations(const Recommendations& captions) = 0;
};

// For drawings that have no recommendation labels to show the captions on.
class NoRecommendationLabels final : public RecommendationDisplay {
  public:
    void showRecommendations(const Recommendations& /*captions*/) override {}
};

} // namespace nomogram
