# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Configures the fixture project of cmake/tests/layering, runs the layering
# check on it and expects it to refuse exactly the fixture's three forbidden
# includes, and nothing it allows.
# cmake -DPYTHON=<python3> -DWORK=<scratch folder> -P LayeringFixtureTest.cmake
set(fixture ${CMAKE_CURRENT_LIST_DIR}/layering)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${fixture} -B ${WORK} RESULT_VARIABLE configured OUTPUT_QUIET)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the fixture project could not be configured")
endif()
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/../CheckLayering.py ${WORK}/layering.json
  RESULT_VARIABLE result OUTPUT_VARIABLE output)
message("${output}")
set(expected
  "lower/Backwards.h (listed by no target, so held as a file of every library of its folder): #include \"upper/Upper.h\": a file of upper, which lower does not link"
  "beside/Paste.h: #include \"upper/Upper.h\": a file of upper, which beside does not link"
  "top/Top.cpp: #include \"lower/Lower.h\": a file of lower, which top does not link"
  "3 include(s) across the layering")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say: ${line}")
  endif()
endforeach()
if(NOT result EQUAL 1)
  message(FATAL_ERROR "the check ended with ${result}, not 1")
endif()
