/*
 * Turns each canvas call into a line of text appended to one shared string, so the order of the
 * lines is the order of the calls. Numeric operations go through appendLine; captions and failures
 * are joined as strings, with their texts passed through quotedText.
 */
#include "canvas/trace_canvas.h"

#include "text/text_escaping.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <string_view>

namespace nomogram {
namespace {

// The line is formed in one buffer and appended at once: traces are written for every chart.
void appendLine(std::string& text, std::string_view name, std::initializer_list<long long> values) {
    // The longest line the calls here form is an Arc with six 32-bit values: 3 + 6 × 12 + 1 = 76
    // characters. A longer name or more values must still fit the 160.
    std::array<char, 160> line; // every byte used is written below
    char* end = std::copy(name.begin(), name.end(), line.data());
    for (const long long value : values) {
        *end++ = ' ';
        end = std::to_chars(end, line.data() + line.size(), value).ptr;
    }
    *end++ = '\n';
    text.append(line.data(), end);
}

} // namespace

void TraceCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom) {
    appendLine(text_, "FillRect", {left, top, right, bottom});
}

void TraceCanvas::moveTo(std::int32_t x, std::int32_t y) {
    appendLine(text_, "MoveTo", {x, y});
}

void TraceCanvas::lineTo(std::int32_t x, std::int32_t y) {
    appendLine(text_, "LineTo", {x, y});
}

void TraceCanvas::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
    appendLine(text_, "TextOut", {x, y});
    // appendLine has already ended the line, so its newline is overwritten with a blank and the
    // text goes on the same line: TextOut 10 20 is followed by the quoted text, then by a new
    // newline.
    text_.back() = ' ';
    text_ += quotedText(text);
    text_ += '\n';
}

void TraceCanvas::setPenColor(Color color) {
    appendLine(text_, "PenColor", {color});
}

void TraceCanvas::setPenWidth(std::int32_t width) {
    appendLine(text_, "PenWidth", {width});
}

void TraceCanvas::arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                      std::int32_t startAngle, std::int32_t angleLength) {
    appendLine(text_, "Arc", {left, top, right, bottom, startAngle, angleLength});
}

void TraceCanvas::showRecommendations(const Recommendations& captions) {
    text_ += "Captions " + quotedText(captions.mRvalue) + " " + quotedText(captions.displaceY) +
             " " + quotedText(captions.bValue) + " " + quotedText(captions.vAngle) + "\n";
}

// Lines recorded before the failure stay in place, so the trace shows how far the drawing got.
void TraceCanvas::recordFailure(const std::string& message) {
    text_ += "Error " + quotedText(message) + "\n";
}

} // namespace nomogram
