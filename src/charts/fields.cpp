#include "charts/fields.h"

#include <cstddef>
#include <utility>

namespace nomogram {
namespace {

std::size_t indexOf(Field field) {
    return static_cast<std::size_t>(field);
}

} // namespace

std::string_view fieldName(Field field) {
    switch (field) {
    case Field::mRvalue:
        return "mRvalue";
    case Field::bValue:
        return "bValue";
    case Field::yDisp:
        return "yDisp";
    case Field::vAngle:
        return "vAngle";
    }
    return "";
}

std::string_view initialFieldText(Field field) {
    switch (field) {
    case Field::mRvalue:
        return "10";
    case Field::bValue:
        return "150";
    case Field::yDisp:
        return "-150";
    case Field::vAngle:
        return "60";
    }
    return "";
}

FieldTexts::FieldTexts() {
    for (const Field field : kAllFields) {
        texts_[indexOf(field)] = std::string(initialFieldText(field));
    }
}

std::string FieldTexts::fieldText(Field field) const {
    return texts_[indexOf(field)];
}

void FieldTexts::setFieldText(Field field, std::string text) {
    texts_[indexOf(field)] = std::move(text);
}

} // namespace nomogram
