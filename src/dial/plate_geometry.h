#pragma once

#include "dial/dial_drawing.h"

#include <optional>
#include <string>

namespace nomogram {

// A direction of the sheet, not necessarily of unit length.
struct Heading {
    Extended x;
    Extended y;
};

// Where the ray from `from` (inside the box) toward `heading` leaves the box.
Spot rayExit(Spot from, Heading heading, const Box& box);

// The part of the straight line through `through` along `heading` inside the box; nothing where
// it misses the box.
struct Segment {
    Spot from;
    Spot to;
};
std::optional<Segment> lineInBox(Spot through, Heading heading, const Box& box);

// The point a fraction `t` of the way from a to b.
Spot partWay(Spot a, Spot b, Extended t);

Heading unit(Heading heading);

// The box grown by `by` on every side.
Box grown(const Box& box, Extended by);

// A line of the dial `minutes` from local noon (negative before): every full hour labelled,
// finer lines shorter. Its name, "hour-15-30" for 15:30 local solar time, and its label, "15"
// at a full hour and empty otherwise.
std::string hourName(int minutes);
std::string hourLabel(int minutes);
// How much of a line's length the minute lines leave out: none on the hours, more the finer.
Extended shortening(int minutes);

// The minutes from local noon of the dial's lines, every `every` minutes, strictly within half a
// day of noon.
std::vector<int> lineMinutes(int every);

// Texts on the plate, in mm.
inline const Extended kLabelHeight = 3.5_ext;
// The band around a plate's lines that holds their labels.
inline const Extended kLabelBand = 9;
// The radius of the ring that marks a dial's centre or an hour point.
inline const Extended kMarkRadius = 1.5_ext;

// A label `gap` mm beyond `end` along `heading`, centred on that point.
Label labelBeyond(Spot end, Heading heading, Extended gap, std::string text);

} // namespace nomogram
