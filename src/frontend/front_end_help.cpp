/*
 * Builds the two longer texts a front end can show about itself: the help and the about text. The
 * help wraps fixed prose around lines generated from the format, field and action tables, so a new
 * table entry appears there without an edit here. The front end's kind changes it in two places:
 * the formats named for saving, and what STOP is said to do.
 */
#include "frontend/front_end.h"

#include "frontend/panel.h"
#include "layout/layout_table.h"
#include "output/chart_format.h"

#include <cctype>

namespace nomogram {
namespace {

// "PNG, SVG or PDF": the formats a front end saves a chart in; the page draws no PDF.
std::string savedFormatNames(FrontEndKind kind) {
    std::vector<std::string> names;
    for (const ChartFormatEntry* format : windowFormats()) {
        // A window lists each entry; another front end lists just the formats that have a write
        // function.
        if (kind == FrontEndKind::Window || format->write != nullptr) {
            std::string name(format->name);
            for (char& c : name) {
                // The cast to unsigned char comes first because toupper is undefined for a
                // negative char other than EOF.
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            names.push_back(std::move(name));
        }
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // With three names, the second gets ", " and the last " or "; with two, the only
            // separator is " or "; a single name gets none.
            text += i + 1 == names.size() ? " or " : ", ";
        }
        text += names[i];
    }
    return text;
}

// "mRvalue: what it changes", a line for each field by the name its label shows.
std::string fieldLines() {
    std::string lines;
    for (const PanelField& field : panelFields()) {
        // The full stop is added here, so a description has to come without one.
        lines +=
            "  " + std::string(field.shownName) + ": " + std::string(field.description) + ".\n";
    }
    return lines;
}

// An action as the help lists it: "  Ctrl+C, Copy readings: Copy the readout's lines as text."
std::string actionLine(const Action& entry) {
    std::string line = "  ";
    // An action without keys starts directly with its caption, with no stray comma before it.
    if (!entry.keys.empty()) {
        line += keysText(entry) + (entry.scope == KeyScope::Chart ? " on the chart" : "") + ", ";
    }
    return line + std::string(entry.caption) + ": " + std::string(entry.help) + "\n";
}

} // namespace

std::string FrontEnd::helpText() const {
    // The 4 pixels of snapping are written out in this prose, not taken from a constant, so a
    // change of that distance has to be repeated here.
    std::string text =
        "Reading a chart\n"
        "Press a chart button to draw its chart. Drag across the chart with the left mouse "
        "button to lay a straight edge: the box in a corner of the frame shows, for the left, "
        "center and right scales, the value where the edge crosses each, and the exact answer "
        "of the chart's relation for the two outer values.\n"
        "An end that comes within 4 pixels of a graduation of an outer scale snaps onto it, so "
        "the reading is exactly that graduation's value; hold Shift to drag freely.\n"
        "Double-click an outer scale to pin the edge's end to its nearest graduation (with "
        "Shift, to the point itself): the other end follows the pointer, and a click puts it "
        "down. Esc, a double-click off the scales or a new chart unpins. With an end pinned, the "
        "table of the sweep shows the pinned value against every graduation of the other outer "
        "scale.\n"
        "Save (" +
        savedFormatNames(kind_) +
        ") and Print carry the straight edge into the file when it crosses both outer scales.\n"
        "\n"
        "The fields\n" +
        fieldLines() + "  RESET puts them back to " + initialFieldTexts() +
        (kind_ == FrontEndKind::Window ? "; STOP ends the program.\n"
                                       : "; STOP takes the chart away.\n") +
        "\n"
        "What you can do, and its keys\n"
        "Keys \"on the chart\" work while the chart has the keyboard focus (Tab reaches it after "
        "the controls).\n";
    // The actions appear in the table's own order, and actionLine ends each with its line break.
    for (const Action& entry : actionTable()) {
        text += actionLine(entry);
    }
    // Tab and the pressing keys are added by hand after the table's lines, and this last line
    // carries no line break.
    return text + "  Tab: the next control; Space, Return or Enter presses the button that has "
                  "the focus";
}

std::string FrontEnd::aboutText() const {
    // The version joins its neighbours as adjacent literals, so the macro must expand to a string
    // literal.
    return "nomogram " NOMOGRAM_VERSION "\n"
           "Alignment charts for sundial design.\n"
           "Licence: MIT\n" +
           std::string(kSiteAddress);
}

} // namespace nomogram
