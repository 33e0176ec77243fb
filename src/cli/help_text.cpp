/*
 * Builds the texts shown for help and version and returns them as strings; nothing is printed from
 * here. helpText joins fixed passages with pieces made by the helpers: chart names, field options,
 * format options, the dial section and the format lists. Those pieces read the program's own
 * tables, so a new chart or format appears in the help by itself, while the fixed passages have to
 * be edited by hand. The pieces end with a line break, so what follows starts on a line of its
 * own. Descriptions of options start at column 23 in made and fixed text alike.
 */
#include "cli/help_text.h"

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "dial/dial_format.h"
#include "dial/dial_site.h"
#include "dial/paper.h"
#include "output/chart_format.h"
#include "output/format_table.h"
#include "output/table_format.h"

namespace nomogram {
namespace {

// The chart names in lines of at most 80 columns, indented by two.
std::string wrappedChartNames() {
    std::string text;
    // One blank here and one before each name make the indent of two, so the loop needs no special
    // case for the first name on a line.
    std::string line = " ";
    for (const ChartEntry& chart : allCharts()) {
        // The 1 counts the blank put before the name. A line of 70 characters takes a name of 9
        // and ends at exactly 80; a name of 10 would make 81 and moves to the next line.
        if (line.size() + 1 + chart.controlName.size() > 80) {
            text += line + "\n";
            line = " ";
        }
        line += " ";
        line += chart.controlName;
    }
    // The loop writes a line out only when the next name overflows it, so the last line is still
    // pending here.
    return text + line + "\n";
}

std::string fieldLines() {
    std::string lines;
    for (const Field field : kAllFields) {
        const std::string name(fieldName(field));
        const std::string option = "--" + name + " TEXT";
        // Padding the option to 20 characters after two blanks puts the description at column 23:
        // "--mRvalue TEXT" is 14 long and gets 6 blanks. The count is unsigned, so the option must
        // not exceed 20 characters, which leaves 13 for the field's name.
        lines += "  " + option + std::string(20 - option.size(), ' ') + "the text of the field " +
                 name + " (default " + std::string(initialFieldText(field)) + ")\n";
    }
    return lines;
}

// An option and what it does, the text wrapped in lines of at most 80 columns from column 23.
std::string optionLines(std::string_view option, std::string_view text) {
    constexpr std::size_t kIndent = 22;
    constexpr std::size_t kWidth = 80;
    std::string lines = "  " + std::string(option);
    // The option and its two blanks must fit in the 22 columns, because this subtraction is
    // unsigned too. "--declination D" takes 17 with them and gets 5 blanks.
    std::string line = lines + std::string(kIndent - lines.size(), ' ');
    // From here on this collects finished lines; the option has already moved into the line being
    // filled.
    lines.clear();
    // The line being filled is never empty, as it starts with the option or the indent, so a flag
    // has to tell whether a word stands on it yet.
    bool lineHasWords = false;
    for (std::size_t at = 0; at < text.size();) {
        // The last word has no blank after it: find then gives npos, and the minimum cuts that
        // back to the end of the text.
        const std::size_t blank = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, blank - at);
        // A line without words is not broken, so a word longer than the 58 columns left for text
        // stays whole and sticks out. Breaking there would only put an empty line before it.
        if (lineHasWords && line.size() + 1 + word.size() > kWidth) {
            lines += line + "\n";
            line = std::string(kIndent, ' ');
            lineHasWords = false;
        }
        line += lineHasWords ? " " : "";
        line += word;
        lineHasWords = true;
        // Steps over the blank; after the last word this is one past the size, which ends the
        // loop.
        at = blank + 1;
    }
    return lines + line + "\n";
}

// A format's name and what it is: "  png   the drawing area, ...", further lines indented to the
// text.
template <typename Entry> std::string formatLines(std::span<const Entry> formats) {
    // Entry is deduced from the span, so one body serves chart and table formats; an entry needs
    // only a name and a summary.
    std::string lines;
    for (const Entry& format : formats) {
        std::string line = "  " + std::string(format.name);
        // The summary starts at column 9: "png" with its two blanks takes 5 and gets 3 more. A
        // name may have at most 6 characters, as the count is unsigned.
        line += std::string(8 - line.size(), ' ');
        for (const char c : format.summary) {
            line += c;
            // The summary brings its own line breaks and is not wrapped again. Eight blanks after
            // each break put the next line under the first, so a break at the very end would leave
            // a line of blanks.
            if (c == '\n') {
                line += std::string(8, ' ');
            }
        }
        lines += line + "\n";
    }
    return lines;
}

std::string dialOptions() {
    // Each meaning once, with the kinds it is theirs: "the style's height (polar, meridian)".
    std::string sizes;
    // Each kind is compared only with the one before it, so kinds that share a meaning have to be
    // neighbours in dialKinds(), or the meaning is written again. The empty start value marks the
    // first kind, which opens a group without closing one. Meanings A, A, B for kinds p, q, r give
    // "A (p, q); B (r)".
    std::string_view meaning;
    for (const DialKindEntry& kind : dialKinds()) {
        if (kind.sizeMeaning != meaning) {
            sizes +=
                std::string(meaning.empty() ? "" : "); ") + std::string(kind.sizeMeaning) + " (";
            meaning = kind.sizeMeaning;
        } else {
            sizes += ", ";
        }
        sizes += kind.name;
    }
    // A group is closed when the next one opens, so the last is still open after the loop.
    sizes += ")";
    // Kinds, papers and formats follow their tables, but the steps of --every and the range of
    // --declination are plain text that has to be kept up by hand. The joined texts are
    // temporaries that last until the whole expression ends, so optionLines can take views of
    // them. The closing note is laid out by hand, since optionLines would push it to column 23.
    return optionLines("KIND", listOf(dialKinds(), &DialKindEntry::name)) +
           optionLines("--latitude LAT", "the site's latitude in degrees, north positive; a "
                                         "southern dial is the northern one mirrored") +
           optionLines("--declination D", "declining: the wall's angle from facing the equator, "
                                          "west positive, -90 to 90") +
           optionLines("--facing SIDE", "meridian: east or west") +
           optionLines("--size MM", sizes + "; default: the largest that fits the paper") +
           optionLines("--paper PAPER", listOf(papers(), &PaperEntry::name) +
                                            "; default: the locale's (LC_ALL, LC_PAPER, LANG), "
                                            "else a4") +
           optionLines("--every MINUTES", "a line every 60 (default), 30, 20, 15 or 10 minutes") +
           optionLines("--place TEXT", "written on the plate") +
           optionLines("--format FORMAT", listOf(dialFormats(), &DialFormatEntry::name) +
                                              "; without it, the extension of FILE, else svg") +
           optionLines("-o, --output FILE", "write to FILE instead of standard output") +
           "  The hour lines run from sunrise to sunset at the summer solstice, their\n"
           "  angles from the charts' exact relations. Cut lines are red, etched lines\n"
           "  blue, texts and the 100 mm scale bar black. A site where the dial\n"
           "  degenerates (a horizontal dial at the equator, a vertical one at a pole, a\n"
           "  wall facing the pole) is a usage error.\n";
}

// Names and extensions come from the table of chart formats, but the fallback "ops" is spelled out
// in the text, so another fallback has to be written here too.
std::string chartFormatOption() {
    const auto formats = chartFormats();
    return optionLines("--format FORMAT",
                       listOf(formats, &ChartFormatEntry::name) +
                           "; without it, the extension of FILE (" +
                           listOf(formats, &ChartFormatEntry::extension, " or ", ".") +
                           ") tells, and ops is written where there is none; an extension that "
                           "names another chart format is an error");
}

// Kept apart from chartFormatOption because the wording differs: a table falls back to text where
// render falls back to ops, and the extension of a chart format is refused.
std::string tableFormatOption() {
    const auto formats = tableFormats();
    return optionLines("--format FORMAT",
                       listOf(formats, &TableFormatEntry::name) +
                           "; without it, the extension of FILE (" +
                           listOf(formats, &TableFormatEntry::extension, " or ", ".") +
                           ") tells, text is written where it names none, and one that names a "
                           "chart format is an error; with it, an extension that names another "
                           "table format is an error");
}

} // namespace

// The string is put together anew on each call; nothing is kept between calls.
std::string helpText() {
    // The compiler joins neighbouring literals, and each + has a helper's string on one side. Two
    // bare literals cannot be added with +, so a new passage has to follow a literal directly or
    // touch a std::string. Line breaks and the padding to column 23 are typed by hand in the
    // literals: a change of kIndent in optionLines has to be repeated in them and in fieldLines.
    return "Usage: nomogram [ADDRESS]            open the window (at the address)\n"
           "       nomogram render CHART|ADDRESS [OPTION]...\n"
           "                                     draw a chart without a window\n"
           "       nomogram read CHART --left L --right R [FIELD OPTION]...\n"
           "       nomogram read ADDRESS [--left L] [--right R] [FIELD OPTION]...\n"
           "                                     read a chart with a straight edge\n"
           "       nomogram table CHART|ADDRESS (--left L | --right R) [OPTION]...\n"
           "                                     hold one value, sweep the other scale\n"
           "       nomogram dial KIND --latitude LAT [OPTION]...\n"
           "                                     a dial's template at true scale\n"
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
           "table holds L on the left scale (or R on the right one) and lays the straight\n"
           "edge from it to each labelled graduation of the other outer scale in turn (to\n"
           "every graduation with --every). A row for each: the swept value, the point\n"
           "(x, y) where the edge crosses the center scale, the center value read from its\n"
           "graduations there, the exact value by the chart's relation, and the difference,\n"
           "read minus exact; a row whose edge misses the center scale says \"off scale\".\n"
           "\n"
           "An ADDRESS is what Copy link copies in the window and the page: a chart,\n"
           "its fields and the straight edge laid over it, such as\n"
           "  'hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=40,3'\n"
           "or a whole page address with that after a '#'. An argument that holds '&',\n"
           "'#' or '=' is an address; a plain name is a chart's. render draws the\n"
           "address's edge as --isopleth does, before any --isopleth given; read reads\n"
           "it; table takes the chart and fields. Field options, --left and --right\n"
           "given beside an address override its values. A malformed address, or one\n"
           "whose edge does not lie across the chart, is a usage error.\n"
           "\n"
           "Charts (the names of their buttons, in any case):\n" +
           wrappedChartNames() +
           "\n"
           "Field options (render, read and table):\n" +
           fieldLines() +
           "\n"
           "Options of render:\n"
           "  --isopleth L,R      draw, after the chart, the straight edge through L on the\n"
           "                      left scale and R on the right one, as read lays it, in\n"
           "                      blue; may be given again for more edges\n" +
           chartFormatOption() +
           "  --fan-left L        draw, after the chart, the straight edge from L on the\n"
           "                      left scale to each labelled graduation of the right one,\n"
           "                      in blue; the PDF's note carries their table\n"
           "  --fan-right R       the same from R on the right scale to the left one's\n"
           "  --every             fan out to every graduation, not only the labelled ones\n"
           "  -o, --output FILE   write to FILE instead of standard output (\"-\"): the\n"
           "                      file is replaced whole, or left as it was when the\n"
           "                      chart cannot be written\n"
           "\n"
           "Options of read and table:\n"
           "  --left L            the value on the left scale\n"
           "  --right R           the value on the right scale\n"
           "                      (numbers with a point whatever the locale: 40, 3.5, -2)\n"
           "\n"
           "Options of table:\n"
           "  --every             sweep every graduation, not only the labelled ones\n" +
           tableFormatOption() +
           "  -o, --output FILE   write to FILE instead of standard output\n"
           "\n"
           "Options of dial:\n" +
           dialOptions() +
           "\n"
           "  -h, --help          show this help and exit\n"
           "  --version           show the version and exit\n"
           "\n"
           "Formats:\n" +
           formatLines(chartFormats()) +
           "Numbers on the charts and in the PDF's note take the decimal separator of the\n"
           "locale, as in the window.\n"
           "\n"
           "Table formats:\n" +
           formatLines(tableFormats()) +
           "\n"
           "Exit status: 0 when the chart was drawn, read or swept; 1 when it failed\n"
           "(\"nomogram: MESSAGE\" on standard error, the output of render holding what\n"
           "was drawn until then), when a value given to --left, --right, --isopleth,\n"
           "--fan-left or --fan-right lies outside the range its scale draws (render\n"
           "still writes the chart), or when the output could not be written; 2 for a\n"
           "usage error, with nothing written.\n";
}

// NOMOGRAM_VERSION has to be a macro for a quoted string, because the compiler joins it with the
// literals on either side; a bare number or a variable would not compile.
std::string versionText() {
    return "nomogram " NOMOGRAM_VERSION "\n";
}

} // namespace nomogram
