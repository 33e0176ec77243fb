#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nomogram {

// The four parameter fields of the window.
enum class Field { mRvalue, bValue, yDisp, vAngle };

// A field's names and the text it starts with and RESET puts back.
struct FieldDefault {
    Field field;
    std::string_view name;      // the control's name, and the command line's option
    std::string_view shownName; // as the label beside the field calls it
    std::string_view initialText;
};

// The one list of the fields' defaults, in the order the window lists the fields.
inline constexpr std::array<FieldDefault, 4> kFieldDefaults{{
    {Field::mRvalue, "mRvalue", "mRvalue", "10"},
    {Field::bValue, "bValue", "bValue", "150"},
    {Field::yDisp, "yDisp", "displaceY", "-150"},
    {Field::vAngle, "vAngle", "vAngle", "60"},
}};

inline constexpr std::array<Field, kFieldDefaults.size()> kAllFields{
    kFieldDefaults[0].field, kFieldDefaults[1].field, kFieldDefaults[2].field,
    kFieldDefaults[3].field};

std::string_view fieldName(Field field);
std::string_view shownFieldName(Field field);
// "10", "150", "-150" and "60": the texts at start-up and after RESET.
std::string_view initialFieldText(Field field);
// "mRvalue 10, bValue 150, displaceY -150 and vAngle 60": every field by its shown name with its
// initial text, in the order of kFieldDefaults.
std::string initialFieldTexts();

// Where a chart reads the fields' current texts.
class FieldSource {
  public:
    FieldSource() = default;
    FieldSource(const FieldSource&) = delete;
    FieldSource& operator=(const FieldSource&) = delete;
    virtual ~FieldSource() = default;

    virtual std::string fieldText(Field field) const = 0;
};

// Fields held in memory, for charts drawn without a window; starts with the initial texts.
class FieldTexts final : public FieldSource {
  public:
    FieldTexts();
    FieldTexts(const FieldTexts& other);
    FieldTexts& operator=(const FieldTexts& other);
    ~FieldTexts() override = default;

    std::string fieldText(Field field) const override;
    const std::string& text(Field field) const;
    void setFieldText(Field field, std::string text);

  private:
    std::array<std::string, kAllFields.size()> texts_;
};

} // namespace nomogram
