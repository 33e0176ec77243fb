#pragma once

#include "dial/dial_site.h"
#include "numerics/extended.h"

#include <optional>

namespace nomogram {

// The least angle, in degrees, between a style and its plate that a template draws: below it the
// hour lines crowd onto one line and the style lies flat.
inline const Extended kLeastStyleAngle = 1;

// The sun's declination at the solstices, degrees: the obliquity of the ecliptic.
inline const Extended kSolsticeDeclination = 23.44_ext;

// The angles of a dial, in degrees, from the charts' exact relations (those `read` and `table`
// print as exact), for the site as it stands in the northern hemisphere: a southern dial is the
// mirror image of the northern one at the same latitude north, which the template draws.

// The angle between the style and the plate: the latitude on a horizontal dial, 90° − φ on a
// vertical one, the style height SH on a declining one.
Extended styleAngle(const DialSite& site);

// sin SH = cos φ × cos D (vdecSH).
Extended styleHeight(const DialSite& site);

// The substyle's angle from the noon line, tan SD = sin D / tan φ (vdecSD): positive toward the
// afternoon side.
Extended substyleDistance(const DialSite& site);

// The difference in longitude DL by which a declining wall's hours are moved, tan DL = sin D /
// (sin φ × cos D) (vdecDL), degrees; 0 on a wall facing the equator.
Extended longitudeDifference(const DialSite& site);

// The hour line of `hours` from local noon on a horizontal, vertical or declining dial: its angle
// from the noon line, positive toward the afternoon side. Horizontal: tan H = sin φ × tan t
// (hdial); vertical: tan H = cos φ × tan t (vdial); declining: the horizontal dial of latitude SH
// turned by SD, with the hours moved by the difference in longitude DL (vdecDL). Nothing where the
// relation has none.
std::optional<Extended> hourLineAngle(const DialSite& site, Extended hours);

// Whether the sun, on some day of the year, shines on the dial's face at `hours` from noon: above
// the horizon and in front of the plate, or grazing either.
bool sunlitHour(const DialSite& site, Extended hours);

// The analemmatic dial's hour point, as fractions of the ellipse's half-width: x = sin t toward
// the afternoon side, y = sin φ × cos t toward the pole (anaXY).
struct EllipsePoint {
    Extended x;
    Extended y;
};
EllipsePoint analemmaticHourPoint(Extended latitude, Extended hours);

// The analemmatic dial's gnomon place for the sun's declination, as a fraction of the half-width
// toward the pole: z = cos φ × tan δ (anaGnomon).
Extended analemmaticDatePlace(Extended latitude, Extended declination);

// The sun's declination at noon on the first of each month (of 2026, the second year after a leap
// year, within a quarter of a degree of any other), degrees.
Extended monthStartDeclination(int month);

} // namespace nomogram
