# SPDX-License-Identifier: GPL-3.0-or-later
# The notices beside veltrana.exe against what the program file holds: they list each third-party
# part of Qt that the Qt libraries it linked were compiled from (by the record scripts/qt-windows
# kept of Qt's build), no other, each once and with its licence text; they name each MinGW-w64
# library it linked and the qt6-base source version built. (tst_installer checks their line ends.)
# Run by cmake -P with HINWEISE (the notices), KARTE (the linker's map of veltrana.exe), QT (the
# static Qt's folder) and BAU (the program's build folder).
cmake_minimum_required(VERSION 3.25...4.3)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/qt-bestandteile.cmake)
set(herkunft ${QT}/herkunft)
set(fehler OFF)
# Reports the condition after the description, as if() reads it.
function(pruefe was)
  cmake_language(EVAL CODE "if(${ARGN})\nset(ok ON)\nelse()\nset(ok OFF)\nendif()")
  if(ok)
    message("PASS: ${was}")
  else()
    message("FAIL: ${was}")
    set(fehler ON PARENT_SCOPE)
  endif()
endfunction()

# file(READ) reads lines ending in CR LF as ending in LF.
file(READ ${HINWEISE} text)

gelinkt_von_qt(${KARTE} ${BAU} ${QT} bibliotheken laufzeit)
pruefe("Die Karte nennt Qt-Bibliotheken: ${bibliotheken}" [[NOT "${bibliotheken}" STREQUAL ""]])
# A record that lost a library would agree with notices that lost its parts.
file(STRINGS ${herkunft}/uebersetzt aufgezeichnet)
foreach(bibliothek IN LISTS bibliotheken)
  set(dateien ${aufgezeichnet})
  list(FILTER dateien INCLUDE REGEX "^${bibliothek}\t")
  list(LENGTH dateien anzahl)
  pruefe("Qts Bau hat aufgezeichnet, woraus ${bibliothek} übersetzt ist (${anzahl} Dateien)"
         [[${anzahl} GREATER 0]])
endforeach()

qt_bestandteile(${herkunft} "${bibliotheken}" teile)
set(soll "")
foreach(teil IN LISTS teile)
  qt_bestandteil_feld(${herkunft} ${teil} Id id)
  list(APPEND soll ${id})
endforeach()
string(REGEX MATCHALL "\nQt's name for it: [^\n]+" ist "${text}")
list(TRANSFORM ist REPLACE "^\nQt's name for it: " "")
set(fehlen ${soll})
list(REMOVE_ITEM fehlen ${ist})
set(zuviel ${ist})
list(REMOVE_ITEM zuviel ${soll})
pruefe("Jeder übersetzte Drittanbieterteil Qts ist genannt: ${soll}" [["${fehlen}" STREQUAL ""]])
if(fehlen)
  message("  es fehlen: ${fehlen}")
endif()
pruefe("Kein anderer ist genannt" [["${zuviel}" STREQUAL ""]])
if(zuviel)
  message("  nicht übersetzt: ${zuviel}")
endif()
set(einmal ${ist})
list(REMOVE_DUPLICATES einmal)
pruefe("Jeder einmal" [["${einmal}" STREQUAL "${ist}"]])

# Each part's entry runs to the next; after its licence comes the licence's text or where it is
# above, for each part whose attribution names a licence file.
set(ohne_text "")
foreach(teil IN LISTS teile)
  qt_bestandteil_feld(${herkunft} ${teil} LicenseFile datei)
  if(NOT datei)
    continue()
  endif()
  qt_bestandteil_feld(${herkunft} ${teil} Id id)
  string(FIND "${text}" "\nQt's name for it: ${id}\n" anfang)
  if(anfang EQUAL -1)
    continue() # missing, as said above
  endif()
  string(SUBSTRING "${text}" ${anfang} -1 eintrag)
  string(SUBSTRING "${eintrag}" 1 -1 rest)
  string(FIND "${rest}" "\nQt's name for it: " ende)
  string(SUBSTRING "${eintrag}" 0 ${ende} eintrag)
  string(REGEX MATCH "\nLicence: [^\n]+\n(Its text: as [^\n]+ above|\n[^\n]+)" lizenz "${eintrag}")
  if(lizenz STREQUAL "")
    list(APPEND ohne_text ${id})
  endif()
endforeach()
pruefe("Jeder mit seiner Lizenz und deren Text" [["${ohne_text}" STREQUAL ""]])
if(ohne_text)
  message("  ohne: ${ohne_text}")
endif()

file(STRINGS ${herkunft}/version version)
string(FIND "${text}" "qt6-base, version ${version}" stelle)
pruefe("Nennt die Quelle qt6-base ${version}" [[${stelle} GREATER -1]])
string(FIND "${text}" "apt-get source qt6-base=${version}" stelle)
pruefe("Sagt, wie sie zu holen ist" [[${stelle} GREATER -1]])

list(TRANSFORM laufzeit REPLACE ".*/" "")
pruefe("Die Karte nennt Teile von MinGW-w64: ${laufzeit}" [[NOT "${laufzeit}" STREQUAL ""]])
foreach(name IN LISTS laufzeit)
  string(FIND "${text}" "\n  ${name} (Debian package " stelle)
  pruefe("${name} ist genannt" [[${stelle} GREATER -1]])
endforeach()

if(fehler)
  message(FATAL_ERROR "Hinweise unvollständig")
endif()
