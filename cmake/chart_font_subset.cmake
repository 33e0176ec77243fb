# The chart font as the web edition carries it: only the glyphs a chart can draw, a twentieth of
# the whole font gzipped. A chart's texts are its fixed titles and captions, all ASCII, and numbers
# the C library prints (digits, sign, point, exponent, inf, nan), so printable ASCII holds them;
# U+FFFD is what a byte that is not UTF-8 draws. Made at build time from the installed font with
# Debian's fonttools, keeping all FreeType reads to hint, rasterise and lay out: the hinting
# programs (fpgm, prep, cvt, each glyph's instructions), gasp, the metrics and the legacy kern
# table FT_Get_Kerning reads. The layout tables go (the charts' text is laid out by FreeType
# alone), and the glyph names. tests/canvas/chart_font_subset_test.cpp proves every glyph of the
# subset rasterises to the whole font's pixels and that no chart's text leaves the subset.
# The native program keeps the whole font: its window draws at scaled sizes and embeds the font in
# its PDFs, and nobody downloads it.
set(NOMOGRAM_CHART_FONT_SUBSET ${CMAKE_BINARY_DIR}/chart_font_subset.ttf)
find_program(NOMOGRAM_PYFTSUBSET pyftsubset)
if(NOT NOMOGRAM_PYFTSUBSET)
  message(FATAL_ERROR "pyftsubset is missing: the web edition's chart font and its tests are made "
                      "with it. Install Debian's fonttools (scripts/install-deps.sh test does).")
endif()
add_custom_command(OUTPUT ${NOMOGRAM_CHART_FONT_SUBSET}
                   COMMAND ${NOMOGRAM_PYFTSUBSET} ${NOMOGRAM_CHART_FONT_FILE}
                           --unicodes=U+0020-007E,U+FFFD --hinting --legacy-kern
                           --notdef-outline --layout-features= --no-glyph-names
                           --drop-tables+=GSUB,GPOS,GDEF,MATH,FFTM
                           --output-file=${NOMOGRAM_CHART_FONT_SUBSET}.tmp
                   COMMAND ${CMAKE_COMMAND} -E rename ${NOMOGRAM_CHART_FONT_SUBSET}.tmp
                           ${NOMOGRAM_CHART_FONT_SUBSET}
                   DEPENDS ${NOMOGRAM_CHART_FONT_FILE} ${CMAKE_CURRENT_LIST_FILE}
                   VERBATIM)
add_custom_target(chart_font_subset DEPENDS ${NOMOGRAM_CHART_FONT_SUBSET})
