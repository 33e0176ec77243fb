#pragma once

#include "charts/fields.h"
#include "charts/working_variables.h"
#include "drawing/canvas.h"
#include "support/trace_expectations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace nomogram::testing {

using Lines = std::vector<std::string>;
using Fields = std::vector<std::pair<Field, std::string>>;

// The message of a chart whose field holds abc where it counts in integers.
inline const std::string kNotAnInteger = "\"abc\" is an invalid integer";

// A working variable and the value a run leaves in it.
class VarIs {
  public:
    VarIs(std::int32_t WorkingVariables::*var, std::int32_t value) : is_(IntIs{var, value}) {}
    VarIs(float WorkingVariables::*var, float value) : is_(FloatIs{var, value}) {}

    void expectIn(const WorkingVariables& vars) const {
        std::visit(
            [&vars](const auto& is) { EXPECT_EQ(vars.*is.first, is.second) << nameOf(is.first); },
            is_);
    }
    void setIn(WorkingVariables& vars) const {
        std::visit([&vars](const auto& is) { vars.*is.first = is.second; }, is_);
    }

  private:
    template <typename T> static std::string_view nameOf(T WorkingVariables::*var) {
        using W = WorkingVariables;
        const std::pair<std::int32_t W::*, std::string_view> ints[] = {
            {&W::yBase, "yBase"},          {&W::xLeft, "xLeft"},
            {&W::xCenter, "xCenter"},      {&W::xRight, "xRight"},
            {&W::mLeft, "mLeft"},          {&W::mCenter, "mCenter"},
            {&W::mRight, "mRight"},        {&W::gapLeft, "gapLeft"},
            {&W::gapRight, "gapRight"},    {&W::iLeft, "iLeft"},
            {&W::iCenter, "iCenter"},      {&W::iRight, "iRight"},
            {&W::rightBase, "rightBase"},  {&W::diagLeftY, "diagLeftY"},
            {&W::diagRightY, "diagRightY"}};
        const std::pair<float W::*, std::string_view> floats[] = {
            {&W::vLeft, "vLeft"},           {&W::vCenter, "vCenter"},
            {&W::vRight, "vRight"},         {&W::modLeft, "modLeft"},
            {&W::modRight, "modRight"},     {&W::modCenter, "modCenter"},
            {&W::diagLength, "diagLength"}, {&W::diagPos, "diagPos"}};
        if constexpr (std::is_same_v<T, float>) {
            for (const auto& [member, name] : floats) {
                if (member == var) {
                    return name;
                }
            }
        } else {
            for (const auto& [member, name] : ints) {
                if (member == var) {
                    return name;
                }
            }
        }
        return "a working variable";
    }

    using IntIs = std::pair<std::int32_t WorkingVariables::*, std::int32_t>;
    using FloatIs = std::pair<float WorkingVariables::*, float>;
    std::variant<IntIs, FloatIs> is_;
};

// A working variable a run leaves within `within` of `value`.
struct VarNear {
    float WorkingVariables::*var{};
    double value{};
    double within{};
};

// A tick drawn with no label after it.
struct Tick {
    std::string moveTo{};
    std::string lineTo{};
};

// The texts drawn with their left edge at x, in drawing order.
struct TextColumn {
    std::int32_t x{};
    Lines texts{};
};

// How many lines begin with `prefix`.
struct LineCount {
    std::string prefix{};
    long count{};
};

// A value's graduation among the marks, and its point where `at` is given.
struct GraduationIs {
    ScaleRole role{};
    long double value{};
    std::optional<std::pair<std::int32_t, std::int32_t>> at{};
};

// A straight edge from the left value to the right one passes within a pixel of the center one.
struct Alignment {
    long double left{};
    long double right{};
    long double center{};
};

// A run with other fields, which completes.
struct FieldCase {
    Fields fields{};
    std::vector<VarIs> vars{};
    std::vector<Lines> sequences{};
    std::string lastLine{}; // not checked when empty
};

// Two runs whose pictures after the prologue are one another's mirror image about a row, or the
// second the first moved down by `by` pixels.
struct Twin {
    enum class Kind { MirroredAbout, ShiftedBy };
    Fields fields{};
    Fields other{};
    Kind kind{};
    std::int32_t by{};
};

inline constexpr Twin::Kind kMirroredAbout = Twin::Kind::MirroredAbout;
inline constexpr Twin::Kind kShiftedBy = Twin::Kind::ShiftedBy;

// A run that fails with `message`, and what it left.
struct Failure {
    Fields fields{};
    std::string message{};
    // How many lines it drew before the error, the prologue first when it got that far.
    std::optional<std::size_t> drawn{};
    // The last line it drew before the error; "" when it drew nothing.
    std::optional<std::string> lastDrawn{};
    // Lines it drew on the way.
    Lines drew{};
    std::vector<VarIs> vars{};
};

// A chart's hand-worked figures: its prologue, its default picture and marks, and the runs with
// other fields that complete and that fail.
struct ChartFigures {
    std::string_view chart{};
    std::string captions{};
    std::string title{};
    int scaleColor{};

    // The default picture, drawn with the working variables `earlier`.
    WorkingVariables earlier{};
    std::vector<VarIs> vars{};
    // Whether `vars`, set over `earlier`, are all the working variables the run leaves.
    bool allVars = false;
    std::vector<VarNear> near{};
    // The lines right after the prologue.
    Lines opening{};
    std::vector<Lines> sequences{};
    std::vector<Tick> unlabelledTicks{};
    std::vector<TextColumn> columns{};
    std::vector<LineCount> counts{};
    // Every text the chart writes, in order.
    std::optional<Lines> texts{};
    std::string lastLine{};

    // What the default run marks for a straight edge.
    std::vector<std::pair<ScaleRole, std::string>> scales{};
    std::vector<ScaleSpan> spans{};
    std::vector<std::pair<ScaleRole, std::vector<long double>>> values{};
    std::optional<std::size_t> graduationCount{};
    std::vector<GraduationIs> graduations{};
    std::vector<Alignment> aligned{};

    std::vector<FieldCase> fieldCases{};
    std::vector<Twin> twins{};
    std::vector<Failure> failures{};
};

// The rows of each family, in the families' own files.
std::vector<ChartFigures> parallelFigures();
std::vector<ChartFigures> zFigures();
std::vector<ChartFigures> circularFigures();
std::vector<ChartFigures> angledFigures();

// The whole numbers first to last.
inline std::vector<long double> wholeNumbers(int first, int last) {
    std::vector<long double> values;
    for (int v = first; v <= last; ++v) {
        values.push_back(v);
    }
    return values;
}

} // namespace nomogram::testing
