#pragma once

#include "charts/chart_registry.h"
#include "dial/dial_template.h"
#include "reading/straight_edge_model.h"

#include <optional>

namespace nomogram {

// The template the "Dial template..." action opens with before any was made: a horizontal dial
// at latitude 40°, on the locale's paper.
DialDesign defaultDialDesign();

// Where the action starts: from `last` (the template made last, or the default), turned into the
// dial of the chart shown where its pinned end's value is one of that dial's. A pinned latitude
// on hdial or hdial3 gives a horizontal dial at that latitude, on vdial a vertical one, on the
// declining-wall charts a declining one, on anaXY and anaGnomon an analemmatic one; a pinned wall
// declination gives its size to a declining dial, keeping the side of `last`'s (west unless it was
// east). Any other chart or end leaves `last` as it is.
DialDesign dialTemplateStart(const ChartEntry* shown,
                             const std::optional<StraightEdgeModel::PinnedEnd>& pinned,
                             const DialDesign& last);

} // namespace nomogram
