/*
 * Looks up the parameter fields' names and initial texts in kFieldDefaults and keeps a set of
 * current texts in memory. Lookups search the table by field, while FieldTexts indexes its array
 * by the enumeration's value. A new FieldTexts is filled from the table, and setFieldText then
 * replaces single texts.
 */
#include "charts/fields.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace nomogram {
namespace {

constexpr std::size_t indexOf(Field field) {
    return static_cast<std::size_t>(field);
}

// Texts are held by the field's value, so the list keeps the enumeration's order.
constexpr bool inEnumerationOrder() {
    for (std::size_t i = 0; i < kAllFields.size(); ++i) {
        if (indexOf(kAllFields[i]) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inEnumerationOrder());

// The search result is dereferenced without a check, so the field must have an entry in
// kFieldDefaults.
const FieldDefault& defaultOf(Field field) {
    return *std::find_if(kFieldDefaults.begin(), kFieldDefaults.end(),
                         [field](const FieldDefault& entry) { return entry.field == field; });
}

} // namespace

std::string_view fieldName(Field field) {
    return defaultOf(field).name;
}

std::string_view shownFieldName(Field field) {
    return defaultOf(field).shownName;
}

std::string_view initialFieldText(Field field) {
    return defaultOf(field).initialText;
}

std::string initialFieldTexts() {
    std::string text;
    for (std::size_t i = 0; i < kFieldDefaults.size(); ++i) {
        if (i > 0) {
            // With four fields, entries 1 and 2 follow a comma and entry 3, the last, follows
            // "and".
            text += i + 1 == kFieldDefaults.size() ? " and " : ", ";
        }
        text += std::string(kFieldDefaults[i].shownName) + ' ' +
                std::string(kFieldDefaults[i].initialText);
    }
    return text;
}

FieldTexts::FieldTexts() {
    for (const Field field : kAllFields) {
        texts_[indexOf(field)] = std::string(initialFieldText(field));
    }
}

// A copy holds the same texts; only a FieldSource's slicing copy is forbidden.
FieldTexts::FieldTexts(const FieldTexts& other) : FieldSource(), texts_(other.texts_) {}

// The base class deletes its assignment, which would delete an implicit one here too; only the
// texts are copied.
FieldTexts& FieldTexts::operator=(const FieldTexts& other) {
    texts_ = other.texts_;
    return *this;
}

std::string FieldTexts::fieldText(Field field) const {
    return texts_[indexOf(field)];
}

// The reference points into this object, so a later setFieldText for the same field changes what
// it shows.
const std::string& FieldTexts::text(Field field) const {
    return texts_[indexOf(field)];
}

void FieldTexts::setFieldText(Field field, std::string text) {
    texts_[indexOf(field)] = std::move(text);
}

} // namespace nomogram
