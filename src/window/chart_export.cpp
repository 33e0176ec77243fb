#include "window/chart_export.h"

#include "canvas/chart_glyphs.h"
#include "drawing/prologue.h"
#include "output/chart_images.h"
#include "output/pdf_date.h"
#include "output/reading_text.h"
#include "output/table_text.h"
#include "text/format_fixed.h"
#include "text/text_escaping.h"
#include "window/chart_font.h"
#include "window/vector_canvas.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace nomogram {
namespace {

// The note under a chart on paper takes four lines: a blank one, then the scale and the chart with
// its fields on the baselines of the next two, and the descent of the last. A line for each
// straight edge follows, on further pages where the first is full.
constexpr int kNoteLines = 4;

double noteLineHeight() {
    return chartTextCell("0").height;
}

// The area on a white ground, drawn onto the painter's (0, 0)-(680, 680).
DrawnChart paintArea(QPainter& painter, const ChartClick& click, const StraightEdges& edges) {
    painter.fillRect(QRectF(0, 0, kAreaSize, kAreaSize), Qt::white);
    VectorCanvas canvas(painter);
    NoRecommendationLabels labels;
    return drawWithIsopleths(click, edges, canvas, labels);
}

// A number's decimal point in a text made for the note, as the chart writes it: the locale's
// separator.
std::string withChartSeparator(std::string text) {
    const std::string separator = decimalSeparator();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at + 1)) {
        if (at > 0 && at + 1 < text.size() && isDigit(text[at - 1]) && isDigit(text[at + 1])) {
            text.replace(at, 1, separator);
            at += separator.size() - 1;
        }
    }
    return text;
}

// Where the UTF-8 character at `at` ends; a byte that is not UTF-8 is a character of its own.
std::size_t characterEnd(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && end < at + 4 &&
           (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return end;
}

// The text in lines no wider than `width` pixels of the chart font: broken at blanks, and a word
// wider than a line between two of its characters, where it must be.
std::vector<std::string> wrapped(std::string_view text, int width) {
    const auto widthOf = [](std::string_view part) { return chartTextCell(part).width; };
    const int blankWidth = widthOf(" ");
    std::vector<std::string> lines(1);
    int lineWidth = 0;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t blank = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, blank - at);
        const int wordWidth = widthOf(word);
        if (!lines.back().empty() && lineWidth + blankWidth + wordWidth <= width) {
            lines.back() += ' ';
            lines.back() += word;
            lineWidth += blankWidth + wordWidth;
        } else {
            if (!lines.back().empty()) {
                lines.emplace_back();
                lineWidth = 0;
            }
            for (std::size_t c = 0; c < word.size();) {
                const std::size_t end = characterEnd(word, c);
                const int characterWidth = widthOf(word.substr(c, end - c));
                if (!lines.back().empty() && lineWidth + characterWidth > width) {
                    lines.emplace_back();
                    lineWidth = 0;
                }
                lines.back() += word.substr(c, end - c);
                lineWidth += characterWidth;
                c = end;
            }
        }
        at = blank + 1;
    }
    return lines;
}

// The note's lines after the scale and the fields, each as its cells: a sentence for each
// isopleth drawn, then the fan's table, its columns set where the widest cell of the column
// before ends.
std::vector<std::vector<std::string>> edgeLines(const ChartClick& click, const DrawnChart& drawn) {
    std::vector<std::vector<std::string>> lines;
    for (const LaidIsopleth& isopleth : drawn.isopleths) {
        if (const auto* reading = std::get_if<ChartReading>(&isopleth.outcome)) {
            lines.push_back({withChartSeparator(isoplethNote(*reading))});
        }
    }
    if (!drawn.fan) {
        return lines;
    }
    if (const auto* sweep = std::get_if<ChartSweep>(&drawn.fan->outcome)) {
        lines.push_back({});
        lines.push_back(
            {"Fan: " + std::string(click.chart->controlName) + ", " + std::string(sweep->formula)});
        lines.push_back({withChartSeparator(heldLine(*sweep))});
        lines.push_back({withChartSeparator(sweptLine(*sweep))});
        for (std::vector<std::string> cells : tableCells(*sweep)) {
            for (std::string& cell : cells) {
                cell = withChartSeparator(std::move(cell));
            }
            lines.push_back(std::move(cells));
        }
    }
    return lines;
}

// Where each column of the lines with more than one cell starts, in pixels of the chart font.
std::vector<double> columnStarts(const std::vector<std::vector<std::string>>& lines) {
    constexpr double kGap = 10;
    std::vector<double> widths;
    for (const auto& line : lines) {
        if (line.size() < 2) {
            continue;
        }
        widths.resize(std::max(widths.size(), line.size()));
        for (std::size_t i = 0; i < line.size(); ++i) {
            widths[i] = std::max(widths[i], double(chartTextCell(line[i]).width));
        }
    }
    std::vector<double> starts{0};
    for (const double width : widths) {
        starts.push_back(starts.back() + width + kGap);
    }
    return starts;
}

} // namespace

Rendered renderPdf(const ChartClick& click, const StraightEdges& edges) {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    const auto date = sourceDateEpoch(epoch.isNull() ? nullptr : epoch.constData());
    if (const auto* problem = std::get_if<std::string>(&date)) {
        return Rendered{{}, *problem, {}};
    }
    QByteArray bytes;
    DrawnChart drawn;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QString::fromStdString(documentTitle(click)));
        pdf.setCreator(QStringLiteral("nomogram " NOMOGRAM_VERSION));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        drawn = paintChartPage(pdf, click, edges);
    }
    // The writer dates the document with the time it was made; the same chart should give the
    // same bytes.
    return renderedChart(withCreationDate(bytes.toStdString(), std::get<0>(date)), drawn);
}

Rendered renderChart(ChartFormat format, const ChartClick& click, const StraightEdges& edges) {
    const ChartWriter write = chartFormat(format).write;
    return write != nullptr ? write(click, edges) : renderPdf(click, edges);
}

std::vector<std::vector<std::string>> pageNote(const ChartClick& click, const DrawnChart& drawn,
                                               double millimetresPerPixel) {
    const QString scale = QStringLiteral("Scale: 1 pixel = %1 mm; the chart is %2 mm square.")
                              .arg(millimetresPerPixel, 0, 'g', 4)
                              .arg(kAreaSize * millimetresPerPixel, 0, 'g', 4);
    std::vector<std::vector<std::string>> lines{{withChartSeparator(scale.toStdString())}};
    // The fields as the user typed them, control characters shown rather than drawn.
    const std::string fields =
        std::string(click.chart->controlName) + ": " + escapedControls(fieldsText(click));
    for (std::string& line : wrapped(fields, kAreaSize)) {
        lines.push_back({std::move(line)});
    }
    std::vector<std::vector<std::string>> edges = edgeLines(click, drawn);
    lines.insert(lines.end(), std::make_move_iterator(edges.begin()),
                 std::make_move_iterator(edges.end()));
    return lines;
}

double chartScaleOnPage(const QSizeF& printable) {
    return std::min({kMillimetresPerPixel, printable.width() / kAreaSize,
                     printable.height() / (kAreaSize + kNoteLines * noteLineHeight())});
}

PageOutcome paintChartPage(QPagedPaintDevice& device, const ChartClick& click,
                           const StraightEdges& edges) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return {};
    }
    // The painter's window is the printable area in device units, which may be a little
    // smaller than the page layout says: the device rounds the margins.
    const double unitsPerMillimetre = device.logicalDpiX() / 25.4;
    const QSizeF printable = QSizeF(painter.window().size()) / unitsPerMillimetre;
    const double millimetresPerPixel = chartScaleOnPage(printable);
    const double noteHeight = noteLineHeight();
    const double chartWidth = kAreaSize * millimetresPerPixel;
    painter.translate((printable.width() - chartWidth) / 2 * unitsPerMillimetre, 0);
    painter.scale(millimetresPerPixel * unitsPerMillimetre,
                  millimetresPerPixel * unitsPerMillimetre);

    const PageOutcome outcome{paintArea(painter, click, edges), true};

    painter.setFont(chartFont());
    painter.setPen(Qt::black);
    const std::vector<std::vector<std::string>> lines =
        pageNote(click, outcome, millimetresPerPixel);
    const std::vector<double> starts = columnStarts(lines);
    const auto drawLine = [&](const std::vector<std::string>& line, double baseline) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const double x = line.size() < 2 ? 0 : starts[i];
            painter.drawText(QPointF(x, baseline), QString::fromStdString(line[i]));
        }
    };
    // The table's column heads, its first line of several cells: a further page repeats them.
    const auto heads =
        std::ranges::find_if(lines, [](const auto& line) { return line.size() > 1; });
    const TextCell cell = chartTextCell("0");
    const double pageHeight = printable.height() / millimetresPerPixel;
    // A blank line between the chart and its note.
    double baseline = kAreaSize + noteHeight;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        baseline += noteHeight;
        if (baseline + cell.height - cell.ascent > pageHeight) {
            if (!device.newPage()) {
                break;
            }
            baseline = cell.ascent;
            if (heads != lines.end() && line > heads) {
                drawLine(*heads, baseline);
                baseline += noteHeight;
            }
        }
        drawLine(*line, baseline);
    }
    painter.end();
    return outcome;
}

} // namespace nomogram
