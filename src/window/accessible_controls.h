#pragma once

namespace nomogram {

// What assistive technology is told where a widget's own account falls short: STOP and RESET,
// clickable texts that look like labels, are push buttons that can be pressed; the chart, whose
// widget spans the whole client area beneath the controls, is the area a chart clears. Installed
// once, before the first of them is asked for.
void installAccessibleControls();

} // namespace nomogram
