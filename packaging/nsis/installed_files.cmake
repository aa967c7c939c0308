# Run by cpack once the files are staged, before the installer is made:
# writes installed_files.nsh beside the staging folder, whose macro
# FOR_EACH_INSTALLED_FILE MACRO inserts `!insertmacro MACRO "NAME"` for each
# file the installer puts into its folder. The installer checks each of them
# before it changes anything; the list is the staged tree itself, so it
# cannot drift from what is installed.
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
  return()
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CPACK_TEMPORARY_DIRECTORY}"
     "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT files)
set(text "!macro FOR_EACH_INSTALLED_FILE MACRO\n")
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND text "  !insertmacro \${MACRO} \"${file}\"\n")
endforeach()
string(APPEND text "!macroend\n")
file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/installed_files.nsh" "${text}")
