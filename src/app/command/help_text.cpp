/*
 * Builds the help and version texts. The chart names and the field options with their defaults are
 * generated from the registry and the field list, so they follow changes there; the rest is fixed
 * text, wrapped by hand. Both texts end with a newline, so they can be printed as they are.
 */
#include "app/command/help_text.h"

#include "charts/chart_registry.h"
#include "charts/fields.h"

namespace nomogram {
namespace {

// The chart names in lines of at most 80 columns, indented by two.
std::string wrappedChartNames() {
    std::string text;
    // One space here plus the one put before each name makes the indent of two.
    std::string line = " ";
    for (const ChartEntry& chart : allCharts()) {
        // Counts the separating space as well: after a line of 74 characters a name of 5 still
        // fits at exactly 80, while one of 6 starts a new line.
        if (line.size() + 1 + chart.controlName.size() > 80) {
            text += line + "\n";
            line = " ";
        }
        line += " ";
        line += chart.controlName;
    }
    // The loop stores a line only when the next name overflows it, so the last one is still
    // pending and is added here.
    return text + line + "\n";
}

// Makes one line for each field, in the order of kAllFields, with the descriptions starting in the
// same column as those of the fixed option lists in helpText.
std::string fieldLines() {
    std::string lines;
    for (const Field field : kAllFields) {
        const std::string name(fieldName(field));
        const std::string option = "--" + name + " TEXT";
        // Pads the option to 20 characters, which with the indent puts the description after 22: a
        // name of four letters makes an option of 11 and gets 9 spaces. The subtraction is
        // unsigned, so the option must not be longer than 20 characters; a field name can have at
        // most 13.
        lines += "  " + option + std::string(20 - option.size(), ' ') + "the text of the field " +
                 name + " (default " + std::string(initialFieldText(field)) + ")\n";
    }
    return lines;
}

} // namespace

std::string helpText() {
    // Adjacent literals are joined by the compiler, and the two generated blocks are added with
    // plus signs, so each fixed line has to carry its own newline. In the part about the ops
    // format the backslashes are doubled, since the reader is to see the escapes themselves. The
    // statements about scale, size and exit status repeat what other code does, such as
    // kMillimetresPerPixel and the statuses returned by the command line, and have to be changed
    // along with it.
    return "Usage: nomogram                      open the window\n"
           "       nomogram render CHART [OPTION]...\n"
           "                                     draw a chart without a window\n"
           "       nomogram read CHART --left L --right R [FIELD OPTION]...\n"
           "                                     read a chart with a straight edge\n"
           "\n"
           "render draws the chart of the button CHART as one click on a fresh window\n"
           "draws it, with the four fields holding the given texts, and writes what it\n"
           "drew.\n"
           "\n"
           "read lays a straight edge across the chart through the value L on its left\n"
           "scale and R on its right scale (for the Z and angled charts the left and right\n"
           "lines, for the circular charts the lower and upper halves), and prints a line\n"
           "for each scale, left, center and right: its caption, its value (the two given,\n"
           "and the center's exact value by the chart's relation) and the pixel point\n"
           "(x, y) where the edge crosses it, or \"off scale\"; then the center as read\n"
           "from its graduations there, and how far that lies from the exact value.\n"
           "\n"
           "Charts (the names of their buttons, in any case):\n" +
           wrappedChartNames() +
           "\n"
           "Field options (render and read):\n" +
           fieldLines() +
           "\n"
           "Options of render:\n"
           "  --isopleth L,R      draw, after the chart, the straight edge through L on the\n"
           "                      left scale and R on the right one, as read lays it, in\n"
           "                      blue; may be given again for more edges\n"
           "  --format FORMAT     ops, png, svg or pdf; without it, the extension of FILE\n"
           "                      tells, and ops is written where there is none; an\n"
           "                      extension that names another format is an error\n"
           "  -o, --output FILE   write to FILE instead of standard output (\"-\"): the\n"
           "                      file is replaced whole, or left as it was when the\n"
           "                      chart cannot be written\n"
           "\n"
           "Options of read:\n"
           "  --left L            the value on the left scale\n"
           "  --right R           the value on the right scale\n"
           "                      (numbers with a point whatever the locale: 40, 3.5, -2)\n"
           "\n"
           "  -h, --help          show this help and exit\n"
           "  --version           show the version and exit\n"
           "\n"
           "Formats:\n"
           "  ops   the canvas operations, one a line; a text in double quotes, with \\\\,\n"
           "        \\\", \\n, \\r and \\xNN for a backslash, a quote and control characters\n"
           "  png   the drawing area, 680 x 680 pixels, exactly as the window shows it\n"
           "  svg   the drawing area as vector graphics with real text, 680 x 680 pixel\n"
           "        units\n"
           "  pdf   the drawing area on an A4 page at a true scale: 1 pixel = 0.25 mm, so\n"
           "        the chart is 170 mm square (print it at actual size, not fitted to the\n"
           "        page)\n"
           "Numbers on the charts take the decimal separator of the locale, as in the\n"
           "window.\n"
           "\n"
           "Exit status: 0 when the chart was drawn, or read; 1 when it failed\n"
           "(\"nomogram: MESSAGE\" on standard error, the output of render holding what\n"
           "was drawn until then), when a value given to --left, --right or --isopleth\n"
           "lies outside the range its scale draws (render still writes the chart), or\n"
           "when the output could not be written; 2 for a usage error, with nothing\n"
           "written.\n";
}

// NOMOGRAM_VERSION must be a macro that expands to a string literal, because it is joined to its
// neighbours at compile time.
std::string versionText() {
    return "nomogram " NOMOGRAM_VERSION "\n";
}

} // namespace nomogram
