# Writes CHANGELOG.md as a Debian changelog, the form dpkg and lintian read:
#   cmake -DCHANGELOG=CHANGELOG.md -DOUTPUT=changelog -DPACKAGE=durasum
#         -DMAINTAINER="Name <address>" -P debian_changelog.cmake
# Each "## VERSION (YYYY-MM-DD)" heading starts an entry, each "- " line an
# item of it, and lines indented by two spaces continue the item. Text
# before the first heading is the file's own preamble and is left out.
foreach(var CHANGELOG OUTPUT PACKAGE MAINTAINER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "debian_changelog.cmake needs -D${var}=...")
  endif()
endforeach()

# "Fri, 18 Dec 2026": Debian's dates are RFC 5322's, with the weekday. The
# day is given as written, in two digits.
function(rfc5322_day year month day out)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year}" PARENT_SCOPE)
endfunction()

# Debian's tools wrap nothing: an item's line longer than 80 columns is a
# fault of the source, shown where it is.
function(append_item_line line)
  string(LENGTH "${line}" length)
  if(length GREATER 80)
    message(FATAL_ERROR "${CHANGELOG}: longer than 80 columns as a Debian changelog: \"${line}\"")
  endif()
  set(text "${text}${line}\n" PARENT_SCOPE)
endfunction()

set(text "")
set(signature "")
set(in_item FALSE)
file(STRINGS ${CHANGELOG} lines ENCODING UTF-8)
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    set(version ${CMAKE_MATCH_1})
    math(EXPR month "${CMAKE_MATCH_3}")
    rfc5322_day(${CMAKE_MATCH_2} ${month} ${CMAKE_MATCH_4} date)
    string(APPEND text "${signature}${PACKAGE} (${version}) unstable; urgency=medium\n\n")
    set(signature "\n -- ${MAINTAINER}  ${date} 00:00:00 +0000\n\n")
    set(in_item FALSE)
  elseif(line MATCHES "^## ")
    message(FATAL_ERROR "${CHANGELOG}: a release heading is \"## VERSION (YYYY-MM-DD)\", not \"${line}\"")
  elseif(signature STREQUAL "")
    # The preamble.
  elseif(line MATCHES "^- (.+)$")
    append_item_line("  * ${CMAKE_MATCH_1}")
    set(in_item TRUE)
  elseif(in_item AND line MATCHES "^  ([^ ].*)$")
    append_item_line("    ${CMAKE_MATCH_1}")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "${CHANGELOG}: neither an item nor its continuation: \"${line}\"")
  endif()
endforeach()
if(signature STREQUAL "")
  message(FATAL_ERROR "${CHANGELOG} has no release")
endif()
string(REGEX REPLACE "\n\n$" "\n" signature "${signature}")
string(APPEND text "${signature}")
file(WRITE ${OUTPUT} "${text}")
