#include "window/recommendation_labels.h"

#include <QLabel>
#include <algorithm>
#include <cstddef>

namespace nomogram {
namespace {

const std::string& captionFor(const Recommendations& captions, Field field) {
    switch (field) {
    case Field::mRvalue:
        return captions.mRvalue;
    case Field::bValue:
        return captions.bValue;
    case Field::yDisp:
        return captions.displaceY;
    case Field::vAngle:
        return captions.vAngle;
    }
    return captions.vAngle;
}

} // namespace

void RecommendationLabels::add(Field field, QLabel& label) {
    labels_[static_cast<std::size_t>(field)] = Shown{&label, label.width()};
    label.setAccessibleDescription(label.text());
}

void RecommendationLabels::showRecommendations(const Recommendations& captions) {
    for (const Field field : kAllFields) {
        const Shown& shown = labels_[static_cast<std::size_t>(field)];
        if (shown.label == nullptr) {
            continue;
        }
        const QString caption = QString::fromStdString(captionFor(captions, field));
        shown.label->setText(caption);
        // Named for its field, it tells a screen reader its value in its description.
        shown.label->setAccessibleDescription(caption);
        // Labels size themselves to their caption, so "-150" never reads as "-15".
        shown.label->resize(std::max(shown.layoutWidth, shown.label->sizeHint().width()),
                            shown.label->height());
    }
}

} // namespace nomogram
