# Installing nomogram as a desktop program: the program and its window module, the menu entry,
# the icon, the AppStream metadata, the manual page, the bash completion, and the Debian package
# made from all of it by `cpack -G DEB`.
include(GNUInstallDirs)

set(NOMOGRAM_MAINTAINER "The nomogram developers <nomogram@example.org>")
set(NOMOGRAM_HOMEPAGE https://nomogram.example.org/)
set(NOMOGRAM_ICON_SIZES 16 22 24 32 48 64 128 256)
set(NOMOGRAM_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/nomogram)

# The program finds its window module in this folder, relative to its own, wherever the installed
# tree lies.
file(RELATIVE_PATH NOMOGRAM_MODULE_DIR_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/nomogram)
target_compile_definitions(nomogram
                           PRIVATE NOMOGRAM_MODULE_DIR="${NOMOGRAM_MODULE_DIR_FROM_PROGRAM}")

execute_process(COMMAND date --utc --rfc-email --date=${NOMOGRAM_RELEASE_DATE}
                OUTPUT_VARIABLE NOMOGRAM_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

set(data ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(staged ${CMAKE_CURRENT_BINARY_DIR}/data)
configure_file(${data}/nomogram.1.in ${staged}/nomogram.1 @ONLY)
configure_file(${data}/debian/changelog.in ${staged}/changelog @ONLY)

# Manual pages and changelogs are installed compressed, without a time stamp in the archive.
set(compressed)
foreach(file nomogram.1 changelog)
  add_custom_command(OUTPUT ${staged}/${file}.gz
                     COMMAND gzip --best --no-name --force --keep ${staged}/${file}
                     DEPENDS ${staged}/${file} VERBATIM)
  list(APPEND compressed ${staged}/${file}.gz)
endforeach()
add_custom_target(nomogram_compressed_docs ALL DEPENDS ${compressed})

install(TARGETS nomogram RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${staged}/nomogram.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${data}/completion/nomogram
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${data}/debian/copyright ${staged}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(NOMOGRAM_WITH_QT)
  install(TARGETS nomogram_gui LIBRARY DESTINATION ${NOMOGRAM_MODULE_DIR})

  # Every size of the icon is drawn from its one SVG.
  add_executable(svg_icon_png tools/svg_icon_png.cpp)
  target_link_libraries(svg_icon_png PRIVATE Qt6::Gui Qt6::Svg)
  set(icon_svg ${data}/icons/${NOMOGRAM_APP_ID}.svg)
  set(icon_pngs)
  foreach(size ${NOMOGRAM_ICON_SIZES})
    set(folder ${staged}/icons/${size}x${size}/apps)
    add_custom_command(OUTPUT ${folder}/${NOMOGRAM_APP_ID}.png
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND svg_icon_png ${icon_svg} ${size} ${folder}/${NOMOGRAM_APP_ID}.png
                       DEPENDS svg_icon_png ${icon_svg} VERBATIM)
    list(APPEND icon_pngs ${folder}/${NOMOGRAM_APP_ID}.png)
    install(FILES ${folder}/${NOMOGRAM_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(nomogram_icons ALL DEPENDS ${icon_pngs})
  install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

  configure_file(${data}/${NOMOGRAM_APP_ID}.metainfo.xml.in
                 ${staged}/${NOMOGRAM_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${data}/${NOMOGRAM_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${staged}/${NOMOGRAM_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_PACKAGE_NAME nomogram)
set(CPACK_PACKAGE_VENDOR "The nomogram developers")
set(CPACK_PACKAGE_CONTACT ${NOMOGRAM_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "alignment charts for sundial makers")
set(CPACK_PACKAGE_DESCRIPTION
    "Nomogram draws alignment charts for designing sundials. Lay a straight edge
across two graduated scales and read the answer on the third: the hour-line
angles of horizontal and vertical dials, the times of sunrise and sunset, the
figures of polar and meridian dials, the angles of vertical declining dials,
and the hour points and gnomon places of analemmatic dials.
.
Every chart is drawn pixel-exactly, so a ruler laid on the screen or on a
print gives the same reading every time. A straight edge dragged across a
chart in the window reads its scales; charts are saved as PNG, SVG or PDF and
printed at true scale; the command line draws and reads charts without a
window.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${NOMOGRAM_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The charts are drawn in DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)

# The package is built by a test in the normal build only: the sanitizer build tests the code.
if(NOMOGRAM_PACKAGE_TESTS)
  if(NOT NOMOGRAM_WITH_QT OR NOMOGRAM_SANITIZE)
    message(FATAL_ERROR "The package's tests need the window and an unsanitized program: "
                        "NOMOGRAM_WITH_QT=ON and NOMOGRAM_SANITIZE=OFF")
  endif()
  enable_testing()
  include(cmake/package_tests.cmake)
endif()
