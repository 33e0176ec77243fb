#pragma once

#include "charts/parallel/log_position.h"
#include "charts/parallel/scale_drawing.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nomogram {

// The position of the function value f on a scale of modulus m. It reads yDisp itself and forms
// the whole expression in extended precision before storing it.
using LogPosition = float (*)(const ChartContext& ctx, std::int32_t modulus, Extended f);

// One scale graduated by a logarithm of f(v): a row of a chart's table of scales.
// Its line and modulus are its role's; it counts with its role's counter and value unless
// `countsWith` names another role.
struct LogScale {
    ScaleRole role;
    std::optional<ScaleRole> countsWith = std::nullopt;
    std::int32_t first;
    std::int32_t last;
    // The value of a counter before it is stored: whole degrees unless a chart says otherwise.
    Extended (*valueOf)(std::int32_t counter) = [](std::int32_t c) -> Extended { return c; };
    std::function<Extended(Extended v)> f;
    std::function<Tick(float v)> tick;
    std::function<std::vector<Label>(float v)> labels;
    // f at the start of the axis, a constant of the chart.
    Extended axisFromF;
    // f at its end; without it the axis ends at the value the loop left in the value variable.
    std::optional<Extended> axisToF = std::nullopt;
    std::vector<Caption> captions;
    // f at the value the captions are placed from.
    Extended captionF;
    // The quantity a reader sees at a graduation, where it is not the stored value itself.
    Extended (*reading)(float v) = nullptr;
    // Where the graduations stand, when not by the position the axis and captions take.
    LogPosition graduationPosition = nullptr;
};

// The scale of a row, its axis and captions placed by `position`.
ParallelScale logScale(const LogScale& row, LogPosition position = logPosition);

// Whether v / 10 lies less than `tolerance` above a whole number: the tens of a degree scale.
bool nearTens(float v, Extended tolerance);

// One number, `offset` pixels left of the line, where `shown`; none elsewhere.
std::vector<Label> numberLabel(bool shown, std::int32_t offset, Extended v, int decimals);

// Trigonometry of degrees, turned into radians with pi taken as 3.14159.
Extended sinDegrees(Extended degrees);
Extended cosDegrees(Extended degrees);
Extended tanDegrees(Extended degrees);

} // namespace nomogram
