/*
 * Builds the fixed list of the main window's controls once and hands out a read-only view of it.
 * Small factories each fill a ControlSpec for one sort of control, and makeLayout calls them with
 * positions and texts and collects the results in one array. Chart buttons take their texts from
 * the chart registry and parameter fields theirs from the field functions, so the list is made at
 * run time, on the first call of layoutTable. The specs hold string views, so every text they
 * refer to has to live as long as the list.
 */
#include "layout/layout_table.h"

#include "charts/chart_registry.h"

#include <array>
#include <stdexcept>
#include <string>

namespace nomogram {
namespace {

// Colors hold red in the lowest byte, then green, then blue, the reverse of the usual RRGGBB
// notation: 0xFF0000 is blue and 0x00FFFF is red plus green, which gives yellow.
constexpr Color kBlue = 0xFF0000;
constexpr Color kYellow = 0x00FFFF;
constexpr Color kRed = 0x0000FF;
// In hexadecimal 0x0080FF: red 255, green 128, blue 0.
constexpr Color kOrange = 33023;

using K = ControlKind;

// The base of the other label factories. The optional members stay empty, so a label has no tab
// order, no field and no color or font height of its own unless a caller sets one.
ControlSpec label(std::string_view name, std::string_view caption, int left, int top, int width,
                  int height) {
    return ControlSpec{K::Label, name, caption, left, top, width, height};
}

ControlSpec titleLabel(std::string_view name, std::string_view caption, int left, int top,
                       int width, int height) {
    ControlSpec item = label(name, caption, left, top, width, height);
    item.background = kBlue;
    item.fontColor = kYellow;
    return item;
}

ControlSpec yellowLabel(std::string_view name, std::string_view caption, int left, int top,
                        int width, int height, std::optional<int> fontHeight = std::nullopt) {
    ControlSpec item = label(name, caption, left, top, width, height);
    item.background = kYellow;
    // An omitted height stays nullopt in the spec, which keeps it distinct from any number.
    item.fontHeight = fontHeight;
    return item;
}

// Starts as a yellow label of fixed height 16 and then changes its kind. The link to the parameter
// is `field`, not the name: the one for vAngle is called Label20.
ControlSpec recommendation(std::string_view name, Field field, std::string_view caption, int left,
                           int top, int width) {
    ControlSpec item = yellowLabel(name, caption, left, top, width, 16);
    item.kind = K::Recommendation;
    item.field = field;
    return item;
}

// The button that runs the chart registered under `name`: its caption and tooltip are the
// chart's own.
ControlSpec chartButton(std::string_view name, int left, int top, int tabOrder) {
    const ChartEntry* chart = findChart(name);
    // A misspelled name in the list therefore throws while the list is being built, instead of
    // leaving a button that has no chart to run.
    if (chart == nullptr) {
        throw std::logic_error("a chart button names no registered chart");
    }
    // The last value is the tab order. Caption and tooltip are views of the entry's text, not
    // copies.
    ControlSpec item{K::ChartButton, name, chart->caption, left, top, 75, 25, tabOrder};
    item.toolTip = chart->answers;
    return item;
}

// A field is named after the field it edits and starts with its initial text.
ControlSpec edit(Field field, int left, int top, int height, int tabOrder,
                 std::string_view changes) {
    // The width is the same 35 pixels for each field; only the height varies between callers.
    ControlSpec item{
        K::ParameterField, fieldName(field), initialFieldText(field), left, top, 35, height,
        tabOrder};
    item.field = field;
    item.toolTip = changes;
    return item;
}

// The return type is deduced because the array's size follows from the number of entries, so
// adding a control needs no count to be updated. Stop, reset and the advisory are made beforehand,
// since they need settings that no factory takes as a parameter.
auto makeLayout() {
    ControlSpec advisory = label("advisory",
                                 "Programmed:-\n"
                                 "   all type 1 nomograms    | |  |\n"
                                 "   all type 2 nomograms    | \\ |\n"
                                 "   all type 3 nomograms    ( | )\n"
                                 "   testType4                       \\/_\n"
                                 "\n"
                                 "The following are not yet programmed\n"
                                 "   none\n"
                                 "    ",
                                 344, 16, 358, 271);
    advisory.fontHeight = 30;
    // The closing 13 is the tab order, which has to fit the entry's place in the list below. The
    // kind marks this as the stop control; the name does not.
    ControlSpec stop{K::Stop, "StaticText1", "   S T O P", 16, 376, 120, 28, 13};
    stop.background = kRed;
    stop.fontColor = kYellow;
    stop.fontHeight = 25;
    stop.toolTip = "Ends the program";
    ControlSpec reset{K::Reset, "StaticText2", "  RESET ", 168, 377, 115, 29, 15};
    reset.background = kOrange;
    reset.fontHeight = 25;
    // Static because toolTip is only a view: the joined string would otherwise be destroyed when
    // this function returns, leaving the tooltip dangling.
    static const std::string resetTip = "Puts the four fields back to " + initialFieldTexts();
    reset.toolTip = resetTip;
    // Order matters here: entries with a tab order are listed by rising number, 0 to 20, after all
    // those without one, so a new control has to be inserted at its number and the later ones
    // renumbered. Positions are set by hand to avoid overlap. In the mRvalue row, "recommend" ends
    // at 152 + 66 = 218, the suggested value runs from 224 to 241 and the field starts at 248.
    // Chart buttons stand in columns at 16, 112 and 208, which leaves 21 pixels between buttons 75
    // wide.
    return std::array{
        titleLabel("Label1", "Type 1 nomogram:  |  |  |    ", 16, 16, 141, 16),
        titleLabel("Label2", "Type 2 nomogram:  N or Z ", 16, 184, 144, 16),
        label("Label5", "mRvalue  (scaling factor)", 16, 432, 132, 16),
        label("Label6", "Change right line modulus/scaling factor", 16, 416, 218, 16),
        label("Label8",
              "Type 1,2: Change center to right line separation\n"
              "Type 4:    Displace entire nomogram left/right  ",
              16, 536, 250, 31),
        label("Label10", "bValue (X separation)", 16, 568, 113, 16),
        titleLabel("Label12", "Type 4 nomogram:  \\/__       ", 16, 327, 149, 16),
        advisory,
        label("Label3",
              "Displace Y  this much ~ lower and negative numbers \n"
              "move up, higher positive numbers move down.",
              16, 464, 281, 31),
        label("Label4",
              "http://nomogram.example.org/nomogram.pdf\n"
              "for notes, and also Ruzezuruz\n"
              "chapter  31  which expands on technicalities.",
              16, 648, 246, 46),
        yellowLabel("Label7",
                    "GOOD VALUES  mRvalue  displaceY  bValue\n"
                    "\n"
                    "look at the yellow boxes near the three \n"
                    "parameter boxes for suggested values.\n"
                    "\n",
                    344, 416, 408, 181, 30),
        yellowLabel("Label9", "", 344, 448, 1, 31, 30),
        label("Label11", "displaceY (up or down) ", 16, 496, 126, 16),
        recommendation("recmRvalue", Field::mRvalue, "-0-", 224, 432, 17),
        recommendation("recDisplaceY", Field::yDisp, "-0-", 224, 501, 17),
        recommendation("recBvalue", Field::bValue, "-0-", 224, 568, 17),
        yellowLabel("Label13", "recommend", 152, 432, 66, 16),
        yellowLabel("Label15", "recommend", 152, 501, 66, 16),
        yellowLabel("Label16", "recommend", 152, 568, 66, 16),
        label("Label14", "Type 1 formula is: C = L + R or\nusing logs C = L * R", 16, 144, 161, 31),
        label("Label17",
              "Type 2 formula is: C = L/R  and\n"
              "1/R is implied, R itself is used in \n"
              "the right line",
              112, 206, 169, 46),
        label("Label18", "Type 4 formula is: 1/C = 1/L + 1/R", 112, 350, 180, 16),
        label("Label19", "Type 4: angle between lines (60 is norm)", 16, 600, 212, 16),
        recommendation("Label20", Field::vAngle, "recommend 60", 208, 619, 81),
        label("Label21", "vAngle (angular separation)", 18, 619, 147, 16),
        titleLabel("Label22", "Type 3 nomogram:  circular", 16, 268, 147, 16),
        label("Label23", "Type 3 formula isL L = C * R", 112, 294, 147, 16),
        chartButton("hdial", 16, 48, 0),
        chartButton("vdial", 112, 48, 1),
        chartButton("mPdial", 208, 48, 2),
        chartButton("sunRiseSet", 16, 79, 3),
        chartButton("vdecSD", 112, 79, 4),
        chartButton("vdecSH", 208, 79, 5),
        chartButton("vdecDL", 16, 112, 6),
        chartButton("mPdial2", 16, 206, 7),
        edit(Field::mRvalue, 248, 432, 15, 8,
             "Scaling factor of the right line's modulus (types 1, 2 and 4)"),
        edit(Field::bValue, 248, 568, 16, 9,
             "Separation in pixels of the center and right lines (types 1 and 2); moves "
             "the whole type 4 chart left or right"),
        chartButton("testType1", 208, 16, 10),
        chartButton("testType2", 208, 176, 11),
        chartButton("testType4", 208, 320, 12),
        stop,
        edit(Field::yDisp, 248, 501, 16, 14,
             "Moves every scale up (negative) or down (positive), in pixels (types 1, 2 "
             "and 4)"),
        reset,
        edit(Field::vAngle, 248, 600, 16, 16,
             "Angle in degrees between the lines of the type 4 chart (60 recommended)"),
        chartButton("testType3", 208, 264, 17),
        chartButton("hdial3", 16, 293, 18),
        chartButton("anaXY", 112, 112, 19),
        chartButton("anaGnomon", 208, 112, 20),
    };
}

} // namespace

// The span stays valid until the program ends, because it points into a static array.
std::span<const ControlSpec> layoutTable() {
    // Made on first use, from the registry's entries.
    static const auto layout = makeLayout();
    return layout;
}

} // namespace nomogram
