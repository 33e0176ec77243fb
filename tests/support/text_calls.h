#pragma once

#include "drawing/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nomogram::testing {

// A text a chart wrote, where its cell's top-left corner lies.
struct TextCall {
    std::int32_t x;
    std::int32_t y;
    std::string text;
};

// Keeps the texts a chart writes and draws nothing.
class TextRecorder final : public Canvas {
  public:
    void fillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void moveTo(std::int32_t, std::int32_t) override {}
    void lineTo(std::int32_t, std::int32_t) override {}
    void textOut(std::int32_t x, std::int32_t y, const std::string& text) override {
        texts.push_back({x, y, text});
    }
    void setPenColor(Color) override {}
    void setPenWidth(std::int32_t) override {}
    void arc(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
             std::int32_t) override {}

    std::vector<TextCall> texts;
};

} // namespace nomogram::testing
