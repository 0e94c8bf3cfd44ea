# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one scenario file and compares the output with the expected file beside it. On a
# difference it shows a diff of both in a readable form: every field of an event on a
# line of its own, and every line of a text (ended by CR LF) too.
string(REGEX REPLACE "\\.scn$" ".expected" EXPECTED "${SCENARIO}")
execute_process(COMMAND ${RUNNER} --backend=${BACKEND} ${SCENARIO}
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "runner failed (${status}): ${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  get_filename_component(base ${SCENARIO} NAME)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${base}.${BACKEND}.actual")
  file(WRITE ${out} "${actual}")

  # Within a JSON string every quote is escaped, so `,"` and `{"` only ever begin a field
  # or an object.
  function(readable text file)
    string(REPLACE "\\r\\n" "\\r\\n\n        " text "${text}")
    string(REPLACE ",\"" ",\n    \"" text "${text}")
    string(REPLACE "[{\"" "[\n  {\"" text "${text}")
    string(REPLACE ",{\"" ",\n  {\"" text "${text}")
    file(WRITE ${file} "${text}")
  endfunction()
  readable("${expected}" "${out}.expected.readable")
  readable("${actual}" "${out}.readable")
  # The diff goes to the output as it stands (a message would re-wrap its lines).
  execute_process(COMMAND diff -u --label expected --label actual "${out}.expected.readable" "${out}.readable")
  message(FATAL_ERROR "output differs from ${EXPECTED} (diff above); actual output in ${out}. "
    "Where the new output is right: scripts/erwartungen-erneuern.sh")
endif()
