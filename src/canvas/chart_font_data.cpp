#include "canvas/chart_font_data.h"

// The assembler places the file's bytes in the program; the build names the file.
asm(".section .rodata.nomogram_chart_font, \"a\"\n"
    ".balign 16\n"
    ".globl nomogram_chart_font_begin\n"
    ".hidden nomogram_chart_font_begin\n"
    "nomogram_chart_font_begin:\n"
    ".incbin \"" NOMOGRAM_CHART_FONT_FILE "\"\n"
    ".globl nomogram_chart_font_end\n"
    ".hidden nomogram_chart_font_end\n"
    "nomogram_chart_font_end:\n"
    ".previous\n");

extern "C" {
__attribute__((visibility("hidden"))) extern const unsigned char nomogram_chart_font_begin[];
__attribute__((visibility("hidden"))) extern const unsigned char nomogram_chart_font_end[];
}

namespace nomogram {

std::span<const unsigned char> chartFontData() {
    return {nomogram_chart_font_begin, nomogram_chart_font_end};
}

} // namespace nomogram
