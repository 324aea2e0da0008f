# SPDX-License-Identifier: GPL-3.0-or-later
# The program file for Windows, with the lighthouse as its icon and the version information that
# Windows shows in the file's properties, and how it is installed.
set(leuchtturm ${PROJECT_BINARY_DIR}/artwork/bilder/Leuchtturm.ico)
set(versionsnummer ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
configure_file(veltrana.rc.in veltrana.rc @ONLY)
target_sources(veltrana PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/veltrana.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/veltrana.rc
                            PROPERTIES OBJECT_DEPENDS ${leuchtturm})

# MinGW's strip writes the time of day into the program file's header unless SOURCE_DATE_EPOCH
# gives a time: the release's, for cmake --install --strip and for cpack.
install(CODE "set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})")
install(TARGETS veltrana RUNTIME DESTINATION .)

# Beside the program, the notices of what it carries: hinweise.cmake writes them from the linker's
# map, which names every library the program took code from, and from what scripts/qt-windows
# kept of Qt's build.
set(karte ${CMAKE_CURRENT_BINARY_DIR}/veltrana.map)
target_link_options(veltrana PRIVATE -Wl,-Map=${karte})
set(hinweise ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
add_custom_command(OUTPUT ${hinweise}
  COMMAND ${CMAKE_COMMAND} -DKARTE=${karte} -DQT=${QT6_INSTALL_PREFIX} -DBAU=${PROJECT_BINARY_DIR}
          -DAUSGABE=${hinweise} -DVERSION=${PROJECT_VERSION} -DHOMEPAGE=${PROJECT_HOMEPAGE_URL}
          -DBETREUER=${betreuer} -P ${CMAKE_CURRENT_SOURCE_DIR}/hinweise.cmake
  DEPENDS veltrana hinweise.cmake ${PROJECT_SOURCE_DIR}/cmake/qt-bestandteile.cmake
          ${QT6_INSTALL_PREFIX}/herkunft/uebersetzt
  VERBATIM)
add_custom_target(hinweise ALL DEPENDS ${hinweise})
install(FILES ${hinweise} DESTINATION .)

# cpack -G NSIS in the build folder packs the same files into the installer
# veltrana-VERSION-setup.exe, made by the template in nsis/: CMake's own asks for an administrator
# and installs for all users. The installer and its uninstaller show the lighthouse, and the
# licence with Windows' line ends, which its licence page needs.
configure_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
set(CPACK_PACKAGE_VENDOR Kalvemor)
set(CPACK_PACKAGE_FILE_NAME veltrana-${PROJECT_VERSION}-setup)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Veltrana)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY de.kalvemor.Veltrana)
set(CPACK_NSIS_INSTALLED_ICON_NAME veltrana.exe)
set(CPACK_NSIS_MUI_ICON ${leuchtturm})
set(CPACK_NSIS_MUI_UNIICON ${leuchtturm})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/nsis)
set(CPACK_STRIP_FILES ON)
include(CPack)
