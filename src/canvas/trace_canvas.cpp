#include "canvas/trace_canvas.h"

#include <initializer_list>

namespace nomogram {
namespace {

std::string numbers(std::initializer_list<long long> values) {
    std::string line;
    for (const long long value : values) {
        line += ' ';
        line += std::to_string(value);
    }
    return line;
}

} // namespace

std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"') {
            result += '\\';
        }
        result += c;
    }
    result += '"';
    return result;
}

void TraceCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom) {
    text_ += "FillRect" + numbers({left, top, right, bottom}) + "\n";
}

void TraceCanvas::moveTo(std::int32_t x, std::int32_t y) {
    text_ += "MoveTo" + numbers({x, y}) + "\n";
}

void TraceCanvas::lineTo(std::int32_t x, std::int32_t y) {
    text_ += "LineTo" + numbers({x, y}) + "\n";
}

void TraceCanvas::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
    text_ += "TextOut" + numbers({x, y}) + " " + quoted(text) + "\n";
}

void TraceCanvas::setPenColor(Color color) {
    text_ += "PenColor" + numbers({color}) + "\n";
}

void TraceCanvas::setPenWidth(std::int32_t width) {
    text_ += "PenWidth" + numbers({width}) + "\n";
}

void TraceCanvas::arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                      std::int32_t startAngle, std::int32_t angleLength) {
    text_ += "Arc" + numbers({left, top, right, bottom, startAngle, angleLength}) + "\n";
}

void TraceCanvas::showRecommendations(const Recommendations& captions) {
    text_ += "Captions " + quoted(captions.mRvalue) + " " + quoted(captions.displaceY) + " " +
             quoted(captions.bValue) + " " + quoted(captions.vAngle) + "\n";
}

void TraceCanvas::recordFailure(const std::string& message) {
    text_ += "Error " + quoted(message) + "\n";
}

} // namespace nomogram
