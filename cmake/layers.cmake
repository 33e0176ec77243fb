# The folders of src/, one layer each, from the lowest up, and for each the layers directly below
# it that it builds on. A folder includes from itself and from the layers it builds on, directly
# or through them, never from one above: the libraries link along this table, and
# cmake/check_layers.cmake fails the tests on an include that goes against it.
set(NOMOGRAM_LAYERS numerics text drawing charts reading click layout canvas output dial frontend
                    cli window web)
set(NOMOGRAM_LAYER_numerics)
set(NOMOGRAM_LAYER_text numerics)
set(NOMOGRAM_LAYER_drawing text)
set(NOMOGRAM_LAYER_charts drawing)
set(NOMOGRAM_LAYER_reading charts)
set(NOMOGRAM_LAYER_click reading)
set(NOMOGRAM_LAYER_layout charts)
set(NOMOGRAM_LAYER_canvas drawing)
set(NOMOGRAM_LAYER_output click canvas)
set(NOMOGRAM_LAYER_dial output)
set(NOMOGRAM_LAYER_frontend dial layout)
set(NOMOGRAM_LAYER_cli frontend dial)
set(NOMOGRAM_LAYER_window cli)
set(NOMOGRAM_LAYER_web cli)
# The one folder that may include the graphics toolkit, and the one that may include emscripten's
# headers.
set(NOMOGRAM_QT_LAYER window)
set(NOMOGRAM_EMSCRIPTEN_LAYER web)

# The layers `layer` may include from besides itself: those it builds on and theirs, in `out`.
function(nomogram_layer_reach layer out)
  set(reach)
  set(pending ${NOMOGRAM_LAYER_${layer}})
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND pending ${NOMOGRAM_LAYER_${next}})
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# The static library nomogram_LAYER of the folder src/LAYER, its sources but those named in
# EXCLUDE, linked to the libraries of the layers it builds on.
function(nomogram_layer_library layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" EXCLUDE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp
       ${PROJECT_SOURCE_DIR}/src/${layer}/*.h)
  foreach(excluded IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/src/${layer}/${excluded})
  endforeach()
  add_library(nomogram_${layer} STATIC ${sources})
  target_include_directories(nomogram_${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(below IN LISTS NOMOGRAM_LAYER_${layer})
    target_link_libraries(nomogram_${layer} PUBLIC nomogram_${below})
  endforeach()
endfunction()
