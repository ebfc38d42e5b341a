# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# The translation check refuses a source emptied as lupdate empties it (every
# message marked vanished), one with a single message marked obsolete and one
# with a single translation left empty, and passes the source as it is.
#   cmake -DTS=... -DLRELEASE=... -DLCONVERT=... -DWORK=... -P TestCheckTranslation.cmake

file(MAKE_DIRECTORY "${WORK}")
file(READ "${TS}" source)
string(REGEX MATCHALL "<message[ >]" messages "${source}")
list(LENGTH messages total)
math(EXPR oneLess "${total} - 1")

# The source with its first translation element rewritten.
function(first_translation_as replacement out)
  string(FIND "${source}" "<translation>" start)
  string(FIND "${source}" "</translation>" end)
  string(SUBSTRING "${source}" 0 ${start} before)
  math(EXPR end "${end} + 14")
  string(SUBSTRING "${source}" ${end} -1 rest)
  set(${out} "${before}${replacement}${rest}" PARENT_SCOPE)
endfunction()

string(REPLACE "<translation>" "<translation type=\"vanished\">" vanished "${source}")
first_translation_as("<translation type=\"obsolete\">Folder</translation>" obsolete)
first_translation_as("<translation></translation>" empty)

foreach(case IN ITEMS vanished obsolete empty asis)
  if(case STREQUAL "asis")
    set(text "${source}")
  else()
    set(text "${${case}}")
  endif()
  file(WRITE "${WORK}/${case}.ts" "${text}")
  execute_process(COMMAND "${LRELEASE}" -silent "${WORK}/${case}.ts" -qm "${WORK}/${case}.qm"
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lrelease failed on the ${case} source: ${error}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DTS=${WORK}/${case}.ts -DQM=${WORK}/${case}.qm -DLCONVERT=${LCONVERT}
                          -P "${CMAKE_CURRENT_LIST_DIR}/CheckTranslation.cmake"
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  if(case STREQUAL "vanished")
    set(expected "holds 0 of the ${total} messages")
  else()
    set(expected "holds ${oneLess} of the ${total} messages")
  endif()
  if(case STREQUAL "asis")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the source as it is was refused: ${error}")
    endif()
  elseif(status EQUAL 0 OR NOT error MATCHES "${expected}")
    message(FATAL_ERROR "the ${case} source was not refused with \"${expected}\": ${error}")
  endif()
endforeach()
message(STATUS "A source with vanished, obsolete or empty messages is refused; ${total} messages pass.")
