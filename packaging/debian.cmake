# `cpack -G DEB` (or `cpack --preset deb`): one package with the window, the
# command-line tool and what the desktop needs. Its dependencies are read
# from the programs' own libraries rather than written here.
set(CPACK_PACKAGE_NAME durasum)
set(CPACK_PACKAGE_VENDOR "The Durasum developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Wrapped as Debian's policy asks, under 80 columns a line.
set(CPACK_PACKAGE_DESCRIPTION
    "Durasum totals durations. Name a plain-text file in which durations
stand one per line as hours:minutes:seconds among any other text, press
Calculate, and read the sum in the same form; hours never fold into days.
durasum-cli gives the same totals on the command line, and with --list
shows which lines counted.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The file dialog's title is Korean: without a CJK font it shows as boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-nanum")

# The copyright file and the changelog, where Debian keeps every package's.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${DURASUM_COPYRIGHT} DESTINATION ${doc_dir})
find_program(GZIP gzip REQUIRED)
set(changelog ${CMAKE_BINARY_DIR}/notices/changelog)
add_custom_command(
  OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUTPUT=${changelog}
          -DPACKAGE=${CPACK_PACKAGE_NAME} -DMAINTAINER=${CPACK_PACKAGE_CONTACT}
          -P ${CMAKE_CURRENT_LIST_DIR}/debian_changelog.cmake
  # -n leaves out the name and time, so the same text compresses the same.
  COMMAND ${GZIP} -9n -f ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_LIST_DIR}/debian_changelog.cmake
  COMMENT "Writing CHANGELOG.md as the Debian changelog"
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${doc_dir})

include(CPack)
