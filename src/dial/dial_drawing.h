#pragma once

#include "numerics/extended.h"

#include <string>
#include <vector>

namespace nomogram {

// A point of a template in millimetres from the sheet's top left corner, y downward.
struct Spot {
    Extended x;
    Extended y;
};

// What a line is for, which its colour tells a laser cutter or a printer: the plate's and the
// gnomon's outlines are cut, the dial's lines and marks are etched (or printed), the texts and the
// scale bar are written.
enum class Ink { Cut, Etch, Text };

// A polyline, closed when its last point joins its first. `name`, where given, identifies it in
// the SVG ("hour-15-00", "scale-bar").
struct Stroke {
    Ink ink;
    std::vector<Spot> points;
    bool closed = false;
    std::string name;
};

struct Ring {
    Ink ink;
    Spot centre;
    Extended radius;
    std::string name;
};

enum class Anchor { Start, Middle, End };

// A text on one line, `at` on its baseline; `height` is the font's size in mm.
struct Label {
    Spot at;
    Extended height;
    Anchor anchor;
    std::string text;
};

struct Box {
    Extended left;
    Extended top;
    Extended right;
    Extended bottom;
};

// A piece of a template: the plate, the gnomon, the texts.
struct Drawing {
    std::vector<Stroke> strokes;
    std::vector<Ring> rings;
    std::vector<Label> labels;
    // What it takes up on the sheet, labels included.
    Box box{0, 0, 0, 0};

    void add(const Drawing& other);
    void shift(Extended dx, Extended dy);
    // Its mirror image across the vertical line x = axis, texts still readable.
    void mirror(Extended axis);
};

// The closed outline of a box.
Stroke outline(const Box& box, Ink ink, std::string name = {});

// The smallest box that holds both.
Box joined(const Box& a, const Box& b);

// An estimate of the box a label covers, for laying parts out: Helvetica's figures are 0.556 of
// the size wide, its capitals at most 0.72 high.
Box labelBox(const Label& label);

} // namespace nomogram
