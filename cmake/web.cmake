# The web edition (scripts/build-web.sh configures it with emcmake): the Qt-free layers as
# WebAssembly, the page's bindings and the command line under node.

# The font goes in as an array: the WebAssembly assembler cannot include a file. The page carries
# the subset of the glyphs the charts draw (cmake/chart_font_subset.cmake).
set_source_files_properties(src/canvas/chart_font_data.cpp PROPERTIES HEADER_FILE_ONLY ON)
set(NOMOGRAM_FONT_ARRAY ${CMAKE_CURRENT_BINARY_DIR}/chart_font_array.cpp)
add_custom_command(OUTPUT ${NOMOGRAM_FONT_ARRAY}
                   COMMAND ${CMAKE_COMMAND} -DINPUT=${NOMOGRAM_CHART_FONT_SUBSET}
                           -DOUTPUT=${NOMOGRAM_FONT_ARRAY} -DSYMBOL=chartFontBytes
                           -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/embed_file.cmake
                   DEPENDS ${NOMOGRAM_CHART_FONT_SUBSET}
                           ${CMAKE_CURRENT_SOURCE_DIR}/cmake/embed_file.cmake
                   VERBATIM)
target_sources(nomogram_canvas PRIVATE ${NOMOGRAM_FONT_ARRAY})

# The core throws; long doubles are printed.
set(NOMOGRAM_WEB_LINK_OPTIONS -fwasm-exceptions -sPRINTF_LONG_DOUBLE=1 -sALLOW_MEMORY_GROWTH=1)

# build/web/nomogram.js: the command line under node, reading and writing the machine's files.
add_executable(nomogram_node src/web/node_main.cpp)
target_link_libraries(nomogram_node PRIVATE nomogram_cli)
target_link_options(nomogram_node PRIVATE ${NOMOGRAM_WEB_LINK_OPTIONS} -sNODERAWFS=1
                    -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
set_target_properties(nomogram_node PROPERTIES OUTPUT_NAME nomogram SUFFIX ".js")

# The page's module, small rather than fast to build: the page downloads it. Its WebAssembly is
# started by src/web/wasm_loader.js from the gzip stream scripts/build-web.sh appends to the script.
# -Os, not -Oz: at -Oz the C library's memset and memcpy copy a byte at a time, and a click fills
# and copies the 680 x 680 pixels.
add_executable(nomogram_page src/web/page_bindings.cpp src/web/page_layout_bindings.cpp
               src/web/page_front_end.cpp src/web/page_host.cpp src/web/dom_key.cpp
               src/web/page_bytes.cpp src/web/sweep_table_bindings.cpp
               src/web/sweep_table_value.cpp src/web/fresh_area_canvas.cpp
               src/web/dial_template_bindings.cpp src/web/dial_template_value.cpp)
target_link_libraries(nomogram_page PRIVATE nomogram_frontend)
target_link_options(nomogram_page PRIVATE ${NOMOGRAM_WEB_LINK_OPTIONS} -Os --bind
                    -sMODULARIZE=1 -sEXPORT_NAME=createNomogram -sENVIRONMENT=web
                    --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/src/web/wasm_loader.js)
set_property(TARGET nomogram_page APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/src/web/wasm_loader.js)
set_target_properties(nomogram_page PROPERTIES OUTPUT_NAME nomogram-page SUFFIX ".js")
