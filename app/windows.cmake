# SPDX-License-Identifier: GPL-3.0-or-later
# The program file for Windows, with the lighthouse as its icon and the version information that
# Windows shows in the file's properties, and how it is installed.
set(leuchtturm ${PROJECT_BINARY_DIR}/artwork/bilder/Leuchtturm.ico)
set(versionsnummer ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
configure_file(veltrana.rc.in veltrana.rc @ONLY)
target_sources(veltrana PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/veltrana.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/veltrana.rc
                            PROPERTIES OBJECT_DEPENDS ${leuchtturm})

install(TARGETS veltrana RUNTIME DESTINATION .)
