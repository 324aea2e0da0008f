# SPDX-License-Identifier: GPL-3.0-or-later
# Writes THIRD-PARTY-NOTICES.txt, installed beside veltrana.exe: what the program file carries
# besides the program, under which licences, and where the source of it all is. Run by cmake -P
# once the program is linked, with
#   KARTE      the linker's map of veltrana.exe, which names every library it took code from
#   QT         the folder of the static Qt, whose herkunft/ scripts/qt-windows wrote
#   BAU        the program's build folder, whose own libraries are the program's
#   AUSGABE    the file to write
#   VERSION, HOMEPAGE, BETREUER   the release, where its source is published, who answers
# The text has Windows' line ends and names no folder of this machine, so that two builds of one
# commit give the same file.
cmake_minimum_required(VERSION 3.25...4.3)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/qt-bestandteile.cmake)
set(herkunft ${QT}/herkunft)
file(STRINGS ${herkunft}/version qt_version)
file(STRINGS ${herkunft}/optionen optionen)
string(REGEX REPLACE "[+~-].*" "" qt_release "${qt_version}")
set(linie "----------------------------------------------------------------------------")

# The text of a licence file, as the file has it
function(lizenztext datei ergebnis)
  file(READ ${datei} text)
  string(REPLACE "\r" "" text "${text}")
  string(STRIP "${text}" text)
  set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()

gelinkt_von_qt(${KARTE} ${BAU} ${QT} bibliotheken laufzeit)
qt_bestandteile(${herkunft} "${bibliotheken}" teile)

# MinGW-w64's libraries and start-up files the linker took, with the Debian packages they come from
set(pakete "")
set(laufzeit_text "")
foreach(datei IN LISTS laufzeit)
  execute_process(COMMAND dpkg-query -S ${datei} OUTPUT_VARIABLE paket COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE ":.*" "" paket "${paket}")
  execute_process(COMMAND dpkg-query -W "-f=\${Version}" ${paket} OUTPUT_VARIABLE paketversion
                  COMMAND_ERROR_IS_FATAL ANY)
  cmake_path(GET datei FILENAME name)
  list(APPEND laufzeit_text "  ${name} (Debian package ${paket} ${paketversion})")
  list(APPEND pakete ${paket})
endforeach()
list(SORT laufzeit_text)
list(JOIN laufzeit_text "\n" laufzeit_text)
list(REMOVE_DUPLICATES pakete)
list(SORT pakete)

list(JOIN optionen "\n  " optionen_text)
list(JOIN bibliotheken ", " bibliotheken_text)
set(text "Veltrana ${VERSION} for Windows: third-party notices and where the source is
${linie}

veltrana.exe is Veltrana ${VERSION}, free software under the GNU General Public License,
version 3 or later (text below). Linked into the same file, it carries:

- Qt ${qt_release}, built from Debian's source package qt6-base, version ${qt_version}:
  Qt Core, Qt Gui, Qt Widgets and the Windows platform plug-in, from these libraries:
  ${bibliotheken_text}.
  Qt is under the GNU Lesser General Public License, version 3 (text below).
- The third-party parts of Qt that those libraries hold, each listed below with its licence.
- The run-time support of the MinGW-w64 compiler, listed below with its licences.

The source
${linie}

Veltrana: the complete source of release ${VERSION}, with the scripts that build veltrana.exe and
this file, is published at ${HOMEPAGE}; on request to ${BETREUER} it is also
sent on a data carrier at no more than the cost of doing so.

Qt: the source built is Debian's source package qt6-base, version ${qt_version} (Qt's own
source with Debian's patches), from Debian's archive:

  apt-get source qt6-base=${qt_version}

Veltrana's script scripts/qt-windows fetches it that way and configures it with the MinGW-w64
cross compiler with these options:

  ${optionen_text}

To build veltrana.exe again, on Debian 12 (x86-64) in Veltrana's source folder:

  scripts/windows

which installs the tools it needs, builds Qt as above and then the program; veltrana.exe is
then in ausgabe/windows/. To build it with a changed Qt, change the source fetched by
scripts/qt-windows (or its options) and run scripts/windows again.

MinGW-w64 run-time support
${linie}

From Debian's cross compiler, linked in by -static (libgcc and libstdc++ are under the GNU
General Public License, version 3, with the GCC Runtime Library Exception, which lets them be
linked into any program; the MinGW-w64 run time and winpthreads under the licences below):

${laufzeit_text}
")
foreach(paket IN LISTS pakete)
  file(REAL_PATH /usr/share/doc/${paket}/copyright kopie)
  lizenztext(${kopie} kopietext)
  string(APPEND text "\nDebian's copyright file of ${paket}:\n\n${kopietext}\n")
endforeach()

string(APPEND text "\nThird-party parts of Qt\n${linie}\n")
set(gedruckt "")
foreach(teil IN LISTS teile)
  foreach(feld Id Name Version Copyright License LicenseId LicenseFile QtUsage Homepage)
    qt_bestandteil_feld(${herkunft} ${teil} ${feld} ${feld})
  endforeach()
  string(REGEX REPLACE "#.*" "" attribution "${teil}")
  cmake_path(GET attribution PARENT_PATH ordner)
  if(Version)
    string(APPEND text "\n${Name}, version ${Version}\n")
  else()
    string(APPEND text "\n${Name}\n")
  endif()
  string(APPEND text "Qt's name for it: ${Id}\n" "In qt6-base: ${ordner}\n")
  if(QtUsage)
    string(APPEND text "Use: ${QtUsage}\n")
  endif()
  if(Homepage)
    string(APPEND text "Home page: ${Homepage}\n")
  endif()
  if(LicenseId)
    string(APPEND text "${Copyright}\n" "Licence: ${License} (${LicenseId})\n")
  else()
    string(APPEND text "${Copyright}\n" "Licence: ${License}\n")
  endif()
  # Parts in the public domain name no licence file.
  if(LicenseFile)
    cmake_path(APPEND ordner ${LicenseFile} OUTPUT_VARIABLE datei)
    cmake_path(NORMAL_PATH datei)
    if(datei IN_LIST gedruckt)
      string(APPEND text "Its text: as ${datei} above\n")
    else()
      lizenztext(${herkunft}/${datei} lizenz)
      string(APPEND text "\n${lizenz}\n")
      list(APPEND gedruckt ${datei})
    endif()
  endif()
endforeach()

foreach(lizenz LGPL-3.0-only GPL-3.0-only)
  lizenztext(${herkunft}/LICENSES/${lizenz}.txt lizenztext)
  string(APPEND text "\n${lizenz}\n${linie}\n\n${lizenztext}\n")
endforeach()

string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${AUSGABE} "${text}")
