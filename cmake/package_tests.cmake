# Tests of the installed program: the manual page and the completion against the help, and the
# Debian package, built once by the first test and unpacked for the others to run and inspect.
set(packaging_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging)
set(package_folder ${CMAKE_CURRENT_BINARY_DIR}/package)

add_test(NAME man_page COMMAND ${packaging_tests}/man_page_test.sh ${staged}/nomogram.1
                               $<TARGET_FILE:nomogram>)
add_test(NAME bash_completion COMMAND ${packaging_tests}/completion_test.sh
                                      ${data}/completion/nomogram $<TARGET_FILE:nomogram>)

add_library(window_probe MODULE ${packaging_tests}/window_probe.cpp)
target_link_libraries(window_probe PRIVATE Qt6::Widgets)

add_test(NAME package_build COMMAND ${packaging_tests}/build_package.sh ${CMAKE_CPACK_COMMAND}
                                    ${CMAKE_CURRENT_BINARY_DIR} ${package_folder})
set_tests_properties(package_build PROPERTIES FIXTURES_SETUP nomogram_package)
add_test(NAME package_fields COMMAND ${packaging_tests}/package_fields_test.sh ${package_folder}
                                     $<TARGET_FILE:nomogram>)
add_test(NAME package_lintian COMMAND ${packaging_tests}/lintian_test.sh ${package_folder})
add_test(NAME package_unpacked_run COMMAND ${packaging_tests}/unpacked_run_test.sh
                                           ${package_folder} $<TARGET_FILE:nomogram>)
add_test(NAME package_unpacked_window COMMAND ${packaging_tests}/unpacked_window_test.sh
                                              ${package_folder} $<TARGET_FILE:window_probe>)
add_test(NAME package_desktop_metadata COMMAND ${packaging_tests}/desktop_metadata_test.sh
                                               ${package_folder})
set_tests_properties(package_fields package_lintian package_unpacked_run package_unpacked_window
                     package_desktop_metadata PROPERTIES FIXTURES_REQUIRED nomogram_package)

# Slow and needing the packaging tools: a day-to-day run skips them with `ctest -LE packaging`.
set_tests_properties(man_page bash_completion package_build package_fields package_lintian
                     package_unpacked_run package_unpacked_window package_desktop_metadata
                     PROPERTIES LABELS packaging)
