# The licence and the notices of what the programs are made from, as every
# package ships them: `DURASUM_COPYRIGHT` is a machine-readable copyright
# file (Debian's copyright format) whose Expat paragraph is LICENSE's own
# text, so the two cannot drift apart; `DURASUM_COPYRIGHT_LINE` is LICENSE's
# copyright line, as the Windows programs' version information gives it.
set(CPACK_PACKAGE_CONTACT "The Durasum developers <durasum@users.noreply.github.com>")

file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(FIND "${licence}" "Permission is hereby granted" body_start)
if(body_start LESS 0)
  message(FATAL_ERROR "LICENSE does not hold the MIT permission notice")
endif()
string(REGEX MATCH "Copyright \\(c\\) [^\n]*" DURASUM_COPYRIGHT_LINE "${licence}")
string(SUBSTRING "${licence}" ${body_start} -1 body)
string(STRIP "${body}" body)
# In a paragraph of the copyright format every line is indented by one
# space, and an empty line is a lone dot.
string(REGEX REPLACE "\n\n" "\n.\n" body "${body}")
string(REGEX REPLACE "\n" "\n " DURASUM_LICENCE_BODY " ${body}")

set(DURASUM_COPYRIGHT ${CMAKE_BINARY_DIR}/notices/copyright)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${DURASUM_COPYRIGHT} @ONLY)
