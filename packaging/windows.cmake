# The Windows programs' own resources (version information and the icon)
# and their packages: `cpack --preset windows` makes the NSIS installer and
# a ZIP of the same files.
include(${CMAKE_CURRENT_LIST_DIR}/draw_icon.cmake)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)

# The icon in the sizes Explorer, the task bar and title bars use.
set(DURASUM_ICO ${CMAKE_BINARY_DIR}/icon/Durasum.ico)
set(ico_pngs)
foreach(size 16 24 32 48 64 256)
  durasum_icon_png(${size} ${CMAKE_BINARY_DIR}/icon/${size}.png)
  list(APPEND ico_pngs ${CMAKE_BINARY_DIR}/icon/${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${DURASUM_ICO}
  COMMAND ${IMAGEMAGICK_CONVERT} ${ico_pngs} ${DURASUM_ICO}
  DEPENDS ${ico_pngs}
  COMMENT "Gathering the icon's sizes into Durasum.ico")
add_custom_target(durasum_ico DEPENDS ${DURASUM_ICO})

enable_language(RC)
# Gives the program `target` its version information and the icon.
function(durasum_windows_resources target description)
  set(DURASUM_RC_NAME $<TARGET_FILE_BASE_NAME:${target}>)
  set(DURASUM_RC_DESCRIPTION ${description})
  set(rc ${CMAKE_BINARY_DIR}/${target}_resources.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program_resources.rc.in ${rc}.in @ONLY)
  file(GENERATE OUTPUT ${rc} INPUT ${rc}.in)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${DURASUM_ICO})
  add_dependencies(${target} durasum_ico)
endfunction()

durasum_windows_resources(durasum-cli "Durasum command line: totals the durations in text files")
if(TARGET durasum)
  durasum_windows_resources(durasum "Durasum: totals the durations in a text file")
endif()
# The program's window, as the tests show it, has the program's icon.
if(TARGET app_test)
  durasum_windows_resources(app_test "Durasum's tests of its window")
endif()

# The read-me, the licence and the notices of what the programs are made
# from, as Windows' own tools show text: with CR LF line ends.
function(durasum_windows_text source name)
  file(READ ${source} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${CMAKE_BINARY_DIR}/notices/${name} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${CMAKE_BINARY_DIR}/notices/${name} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
# Their names are the program's own, as an install never replaces or
# deletes a file it did not put there: a README.txt of the user's own in
# the folder chosen stays the user's.
durasum_windows_text(${CMAKE_CURRENT_LIST_DIR}/README-windows.txt Durasum-README.txt)
durasum_windows_text(${PROJECT_SOURCE_DIR}/LICENSE Durasum-LICENSE.txt)
durasum_windows_text(${DURASUM_COPYRIGHT} Durasum-THIRD-PARTY-NOTICES.txt)

set(CPACK_PACKAGE_NAME Durasum)
set(CPACK_PACKAGE_VENDOR "The Durasum developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Durasum)
# The uninstaller's registration, the same for every version, so that each
# install finds the one before it.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Durasum)
set(CPACK_SYSTEM_NAME win32)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/notices/Durasum-LICENSE.txt)
set(CPACK_DURASUM_COPYRIGHT_LINE "${DURASUM_COPYRIGHT_LINE}")

# The installer's script is the project's own, packaging/nsis/NSIS.template.in.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/nsis/installed_files.cmake)
set(CPACK_NSIS_PACKAGE_NAME Durasum)
set(CPACK_NSIS_DISPLAY_NAME Durasum)
set(CPACK_NSIS_MUI_ICON ${DURASUM_ICO})
set(CPACK_NSIS_MUI_UNIICON ${DURASUM_ICO})

include(CPack)
