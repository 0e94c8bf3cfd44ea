# Plays one scenario file and compares the output with the expected file beside it.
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
  message(FATAL_ERROR "output differs from ${EXPECTED}; actual output in ${out}")
endif()
