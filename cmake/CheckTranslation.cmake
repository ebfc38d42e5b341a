# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Fails when a compiled translation holds fewer messages than its source:
# lrelease leaves out every message marked vanished or obsolete and every
# empty translation, so a source that lupdate emptied (every message marked vanished) would
# compile to a translation of nothing, and the program would speak English.
#   cmake -DTS=... -DQM=... -DLCONVERT=... [-DSTAMP=...] -P CheckTranslation.cmake

function(count_messages file out)
  file(READ "${file}" text)
  string(REGEX MATCHALL "<message[ >]" messages "${text}")
  list(LENGTH messages count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()

get_filename_component(name "${QM}" NAME)
set(listed "${QM}.listed.ts")
execute_process(COMMAND "${LCONVERT}" -i "${QM}" -of ts -o "${listed}" RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${name}: lconvert cannot read it: ${error}")
endif()
count_messages("${TS}" source)
# Compiled messages that translate: an empty translation shows the English.
file(READ "${listed}" text)
string(REGEX MATCHALL "<translation>([^<]|[ \n]*<numerusform>[^<])" translated "${text}")
list(LENGTH translated compiled)
file(REMOVE "${listed}")
if(compiled LESS source)
  math(EXPR lost "${source} - ${compiled}")
  message(FATAL_ERROR
          "${name} holds ${compiled} of the ${source} messages of ${TS}: ${lost} were left out, marked vanished "
          "or obsolete or without a translation. Translate them and take the mark off (README, \"Indonesian "
          "everywhere\").")
endif()
if(STAMP)
  file(WRITE "${STAMP}" "${compiled}\n")
endif()
