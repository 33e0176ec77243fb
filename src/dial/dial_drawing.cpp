/*
 * Moves, mirrors and merges the pieces a template is built from, and measures boxes. A drawing's
 * box is stored, not worked out from its contents, so add, shift and mirror each change it along
 * with the geometry. Code that fills the vectors directly has to widen the box itself, with
 * labelBox and joined.
 */
#include "dial/dial_drawing.h"

#include "dial/helvetica_widths.h"

#include <algorithm>

namespace nomogram {

void Drawing::add(const Drawing& other) {
    strokes.insert(strokes.end(), other.strokes.begin(), other.strokes.end());
    rings.insert(rings.end(), other.rings.begin(), other.rings.end());
    labels.insert(labels.end(), other.labels.begin(), other.labels.end());
    // A fresh drawing's box is the point (0, 0), not an empty one, so the result of adding to it
    // reaches the origin too.
    box = joined(box, other.box);
}

void Drawing::shift(Extended dx, Extended dy) {
    const auto move = [dx, dy](Spot& spot) {
        spot.x += dx;
        spot.y += dy;
    };
    for (Stroke& stroke : strokes) {
        std::for_each(stroke.points.begin(), stroke.points.end(), move);
    }
    for (Ring& ring : rings) {
        move(ring.centre);
    }
    for (Label& label : labels) {
        move(label.at);
    }
    box = {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

void Drawing::mirror(Extended axis) {
    const auto flip = [axis](Spot& spot) { spot.x = 2 * axis - spot.x; };
    for (Stroke& stroke : strokes) {
        std::for_each(stroke.points.begin(), stroke.points.end(), flip);
    }
    for (Ring& ring : rings) {
        flip(ring.centre);
    }
    // The letters are not reversed, only the anchor point moves, so Start and End swap: with axis
    // 50, a label running right from x = 10 then runs left from x = 90.
    for (Label& label : labels) {
        flip(label.at);
        label.anchor = label.anchor == Anchor::Start ? Anchor::End
                       : label.anchor == Anchor::End ? Anchor::Start
                                                     : Anchor::Middle;
    }
    // The edges trade places to keep left below right: about axis 50, a box from 10 to 30 becomes
    // one from 70 to 90.
    box = {2 * axis - box.right, box.top, 2 * axis - box.left, box.bottom};
}

Stroke outline(const Box& box, Ink ink, std::string name) {
    return {ink,
            {{box.left, box.top},
             {box.right, box.top},
             {box.right, box.bottom},
             {box.left, box.bottom}},
            true,
            std::move(name)};
}

Box joined(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// With y downward, a label of size 10 on the baseline y = 100 covers 92.8 to 102.2.
Box labelBox(const Label& label) {
    const Extended width = helveticaWidth(label.text) * label.height;
    const Extended left = label.anchor == Anchor::Start    ? label.at.x
                          : label.anchor == Anchor::Middle ? label.at.x - width / 2
                                                           : label.at.x - width;
    return {left, label.at.y - label.height * 0.72_ext, left + width,
            label.at.y + label.height * 0.22_ext};
}

} // namespace nomogram
