# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside `cmake --install` (and cpack's install): notes which files an installation
# put where and which folders it created, so that the uninstall target
# (Deinstallation.cmake) can remove exactly these files and the folders that are empty
# then, and leaves every folder alone that was there before.
#
# One record per installed tree ($DESTDIR and prefix) in the build folder's
# installationen/, kept across repeated installations into the same tree:
#   datei PATH     a file the installation wrote
#   ordner PATH    a folder the installation created

# Install scripts run without the project's policies; the functions here keep these.
cmake_policy(VERSION 3.25)

# Before the first file: the folders that exist now, below the prefix and above it.
macro(quellwart_buch_beginn)
  cmake_path(SET quellwart_buch_wurzel NORMALIZE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  string(REGEX REPLACE "(.)/$" "\\1" quellwart_buch_wurzel "${quellwart_buch_wurzel}")
  set(quellwart_buch_vorher "")
  if(IS_DIRECTORY "${quellwart_buch_wurzel}")
    execute_process(COMMAND find "${quellwart_buch_wurzel}" -type d
      OUTPUT_VARIABLE quellwart_buch_vorher OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" quellwart_buch_vorher "${quellwart_buch_vorher}")
  endif()
  get_filename_component(quellwart_buch_ordner "${quellwart_buch_wurzel}" DIRECTORY)
  while(NOT quellwart_buch_ordner STREQUAL "/" AND NOT quellwart_buch_ordner STREQUAL "")
    if(IS_DIRECTORY "${quellwart_buch_ordner}")
      list(APPEND quellwart_buch_vorher "${quellwart_buch_ordner}")
    endif()
    get_filename_component(quellwart_buch_ordner "${quellwart_buch_ordner}" DIRECTORY)
  endwhile()
endmacro()

# After the last file: the record of this tree, merged with that of earlier installations.
function(quellwart_buch_ende buch)
  string(MD5 schluessel "${quellwart_buch_wurzel}")
  set(datei "${buch}/${schluessel}.txt")
  set(eintraege "wurzel ${quellwart_buch_wurzel}")
  if(EXISTS "${datei}")
    file(STRINGS "${datei}" alt REGEX "^(datei|ordner) ")
    list(APPEND eintraege ${alt})
  endif()
  # The manifest names the files without $DESTDIR.
  foreach(installiert IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    set(installiert "$ENV{DESTDIR}${installiert}")
    list(APPEND eintraege "datei ${installiert}")
    get_filename_component(ordner "${installiert}" DIRECTORY)
    while(NOT ordner STREQUAL "/" AND NOT ordner STREQUAL "" AND NOT ordner IN_LIST quellwart_buch_vorher)
      list(APPEND eintraege "ordner ${ordner}")
      get_filename_component(ordner "${ordner}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES eintraege)
  list(JOIN eintraege "\n" inhalt)
  file(WRITE "${datei}" "${inhalt}\n")
endfunction()
