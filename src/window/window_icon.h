#pragma once

#include <QIcon>

namespace nomogram {

// The program's icon, drawn from the one SVG that every size of it comes from: three graduated
// scales and a straight edge across them. Needs a QGuiApplication.
QIcon programIcon();

} // namespace nomogram
