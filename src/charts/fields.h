#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nomogram {

// The four parameter fields of the window.
enum class Field { mRvalue, bValue, yDisp, vAngle };

inline constexpr std::array<Field, 4> kAllFields{Field::mRvalue, Field::bValue, Field::yDisp,
                                                 Field::vAngle};

std::string_view fieldName(Field field);
// "10", "150", "-150" and "60": the texts at start-up and after RESET.
std::string_view initialFieldText(Field field);

// Where a chart reads the fields' current texts.
class FieldSource {
  public:
    FieldSource() = default;
    FieldSource(const FieldSource&) = delete;
    FieldSource& operator=(const FieldSource&) = delete;
    virtual ~FieldSource() = default;

    virtual std::string fieldText(Field field) const = 0;
};

// Fields held in memory, for charts drawn without a window.
class FieldTexts final : public FieldSource {
  public:
    FieldTexts();
    std::string fieldText(Field field) const override;
    void setFieldText(Field field, std::string text);

  private:
    std::array<std::string, kAllFields.size()> texts_;
};

} // namespace nomogram
