# SPDX-License-Identifier: GPL-3.0-or-later
# Undoes installations recorded by Installationsbuch.cmake: removes the files each wrote,
# then each folder it created, deepest first, when that folder is empty now. Folders that
# were there before the installation stay, empty or not.
#
#   cmake -DBUCH=BUILD/installationen [-DWURZEL=TREE] -P Deinstallation.cmake
#
# Without WURZEL every installation made from that build folder is undone; with it, only
# the one into TREE ($DESTDIR followed by the prefix, as it was installed).
cmake_minimum_required(VERSION 3.25)
if(NOT BUCH)
  message(FATAL_ERROR "BUCH: the folder installationen/ of the build folder")
endif()
if(WURZEL)
  get_filename_component(WURZEL "${WURZEL}" ABSOLUTE)
  cmake_path(SET WURZEL NORMALIZE "${WURZEL}")
  string(REGEX REPLACE "(.)/$" "\\1" WURZEL "${WURZEL}")
  string(MD5 schluessel "${WURZEL}")
  set(aufzeichnungen "${BUCH}/${schluessel}.txt")
  if(NOT EXISTS "${aufzeichnungen}")
    message(FATAL_ERROR "No installation into ${WURZEL} is recorded in ${BUCH}")
  endif()
else()
  file(GLOB aufzeichnungen "${BUCH}/*.txt")
  if(NOT aufzeichnungen)
    message(STATUS "Nothing to uninstall: no installation is recorded in ${BUCH}")
  endif()
endif()

foreach(aufzeichnung IN LISTS aufzeichnungen)
  file(STRINGS "${aufzeichnung}" dateien REGEX "^datei ")
  file(STRINGS "${aufzeichnung}" ordner REGEX "^ordner ")
  list(TRANSFORM dateien REPLACE "^datei " "")
  list(TRANSFORM ordner REPLACE "^ordner " "")
  foreach(datei IN LISTS dateien)
    if(EXISTS "${datei}" OR IS_SYMLINK "${datei}")
      message(STATUS "Removing: ${datei}")
      file(REMOVE "${datei}")
    endif()
  endforeach()
  # In reverse order of their names a folder comes before the folder holding it.
  list(SORT ordner ORDER DESCENDING)
  foreach(o IN LISTS ordner)
    if(IS_DIRECTORY "${o}")
      execute_process(COMMAND rmdir "${o}" RESULT_VARIABLE rc ERROR_QUIET)
      if(rc EQUAL 0)
        message(STATUS "Removing: ${o}/")
      else()
        message(STATUS "Kept, not empty: ${o}/")
      endif()
    endif()
  endforeach()
  file(REMOVE "${aufzeichnung}")
endforeach()
