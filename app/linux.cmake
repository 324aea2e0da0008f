# SPDX-License-Identifier: GPL-3.0-or-later
# How the program is installed for the desktop and packed as a Debian package.
foreach(datei de.kalvemor.Veltrana.metainfo.xml changelog veltrana.1 copyright)
  configure_file(${datei}.in ${datei} @ONLY)
endforeach()
# Debian keeps change logs and manual pages packed as tightly as gzip can, with neither name nor
# time in the header.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9nkf changelog veltrana.1
                WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} COMMAND_ERROR_IS_FATAL ANY)

# cmake --install: the program, its desktop entry and AppStream metainfo under their reverse-DNS
# name, the lighthouse in the icon theme at every size the artwork draws, the manual page, and the
# licence and change log where Debian keeps them.
include(GNUInstallDirs)
install(TARGETS veltrana)
# Stripped for the package, the program also loses the compilers' version notes.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/veltrana\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES de.kalvemor.Veltrana.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/de.kalvemor.Veltrana.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(groesse ${desktopsymbolgroessen})
  install(FILES ${PROJECT_BINARY_DIR}/artwork/bilder/Leuchtturm-${groesse}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps
          RENAME de.kalvemor.Veltrana.png)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/veltrana.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/veltrana)

# cpack -G DEB in the build folder packs the same files into a Debian package. dpkg-shlibdeps
# finds the libraries the program links, among them Qt's, whose X11 platform plug-in comes with
# libqt6gui6; the fonts the windows ask for are recommended.
set(CPACK_PACKAGE_NAME veltrana)
set(CPACK_PACKAGE_VENDOR Kalvemor)
set(CPACK_PACKAGE_CONTACT ${betreuer})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "harbour guide to the Croatian coast")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/beschreibung.txt)
set(CPACK_STRIP_FILES ON)
# cpack dates the files by SOURCE_DATE_EPOCH in its environment, which this file sets, and makes
# the folders readable to all whatever the umask of whoever packs.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/paketzeit.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2 | fonts-liberation, fonts-dejavu-core")
include(CPack)
