/*
 * Chooses the design the dial dialog opens with, by combining the design made last with the value
 * pinned on the chart shown. A table says which dial a chart belongs to and what each of its outer
 * scales means to that dial. If the chart, the pinned end or the scale's meaning offers nothing,
 * the last design comes back unchanged.
 */
#include "frontend/dial_template_start.h"

#include "frontend/address.h"
#include "text/decimal_reading.h"

#include <array>
#include <string_view>

namespace nomogram {
namespace {

// What an outer scale's value is to a dial.
enum class SiteValue { None, Latitude, WallDeclination };

// One chart's row; None marks an outer scale whose value says nothing about the dial's site.
struct DialOfChart {
    std::string_view controlName;
    DialKind kind;
    SiteValue left;
    SiteValue right;
};

constexpr std::array<DialOfChart, 8> kDialsOfCharts{{
    {"hdial", DialKind::Horizontal, SiteValue::Latitude, SiteValue::None},
    {"hdial3", DialKind::Horizontal, SiteValue::Latitude, SiteValue::None},
    {"vdial", DialKind::Vertical, SiteValue::Latitude, SiteValue::None},
    {"vdecSH", DialKind::Declining, SiteValue::Latitude, SiteValue::WallDeclination},
    {"vdecSD", DialKind::Declining, SiteValue::Latitude, SiteValue::WallDeclination},
    {"vdecDL", DialKind::Declining, SiteValue::Latitude, SiteValue::WallDeclination},
    {"anaXY", DialKind::Analemmatic, SiteValue::Latitude, SiteValue::None},
    {"anaGnomon", DialKind::Analemmatic, SiteValue::Latitude, SiteValue::None},
}};

// The value as the edge's readout and address give it ("40", not 40.00000000001), so that the
// dialog's field shows what the chart showed.
Extended pinnedValueAsShown(Extended v) {
    return parseDecimal(edgeValueText(v)).value_or(v);
}

} // namespace

DialDesign defaultDialDesign() {
    DialDesign design;
    design.site.kind = DialKind::Horizontal;
    design.site.latitude = 40;
    design.paper = localePaper();
    return design;
}

DialDesign dialTemplateStart(const ChartEntry* shown,
                             const std::optional<StraightEdgeModel::PinnedEnd>& pinned,
                             const DialDesign& last) {
    // The middle scale must be turned away here, since the code below takes every role other than
    // Left for Right.
    if (shown == nullptr || !pinned || pinned->role == ScaleRole::Center) {
        return last;
    }
    for (const DialOfChart& chart : kDialsOfCharts) {
        if (chart.controlName != shown->controlName) {
            continue;
        }
        const SiteValue meaning = pinned->role == ScaleRole::Left ? chart.left : chart.right;
        if (meaning == SiteValue::None) {
            return last;
        }
        // Starts from a copy, so that paper, size, line step and place carry over; only the kind
        // and one site value change.
        DialDesign start = last;
        start.site.kind = chart.kind;
        const Extended value = pinnedValueAsShown(pinned->value);
        if (meaning == SiteValue::Latitude) {
            start.site.latitude = value;
        } else {
            // The charts take the wall's declination without its side.
            const Extended size = value < 0 ? -value : value;
            // With -30 in the last design, a pinned 20 gives -20; with 30 or 0 it gives 20.
            start.site.declination = last.site.declination < 0 ? -size : size;
        }
        return start;
    }
    return last;
}

} // namespace nomogram
