# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# tilora_add_test(NAME name SOURCES ... LIBS ... [LABELS ...] [PLATFORM qpa] [ENVIRONMENT VAR=value]
#                 [PREFIX prefix] [PARTS filter labels [filter labels ...]])
# Builds one GoogleTest executable and registers its tests with CTest.
# LABELS go to every test of the executable (the labels: docs/architecture.md).
# PARTS give some of its tests further labels: each filter is a GoogleTest
# filter of positive patterns (a:b), each labels a comma-separated list; a
# test goes to the first part whose filter it matches.
# Test executables share one main() (common/tests/TestMain.cpp) that starts a
# QApplication on the offscreen platform unless a platform was chosen.
# PLATFORM picks Qt's platform plugin (e.g. xcb) for the test runs.
# ENVIRONMENT takes one variable: the test discovery cannot carry a list.
# PREFIX goes before each test's CTest name, for the same tests built into
# several programs (run with different environments); PARTS' filters match
# the names without it.
# Tests labelled x11 share the one X server of the test run, its screen and
# its mouse pointer: they run one at a time.
function(tilora_add_test)
  cmake_parse_arguments(T "" "NAME;PLATFORM;ENVIRONMENT;PREFIX" "SOURCES;LIBS;LABELS;PARTS" ${ARGN})
  if(T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tilora_add_test(${T_NAME}): unexpected ${T_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} tilora_test_main GTest::gtest)
  set(extra_args "")
  if(T_PLATFORM)
    set(extra_args EXTRA_ARGS -platform ${T_PLATFORM})
  endif()
  if(T_PREFIX)
    list(APPEND extra_args TEST_PREFIX ${T_PREFIX})
  endif()
  # Each part is discovered on its own, less the parts before it; the rest last.
  set(earlier "")
  while(T_PARTS)
    list(POP_FRONT T_PARTS filter part_labels)
    string(REPLACE "," ";" part_labels "${part_labels}")
    set(part_filter "${filter}")
    if(earlier)
      string(APPEND part_filter "-${earlier}")
      string(APPEND earlier ":${filter}")
    else()
      set(earlier "${filter}")
    endif()
    tilora_discover_tests(${T_NAME} "${part_filter}" "${T_LABELS};${part_labels}" "${T_ENVIRONMENT}" ${extra_args})
  endwhile()
  set(rest_filter "*")
  if(earlier)
    set(rest_filter "*-${earlier}")
  endif()
  tilora_discover_tests(${T_NAME} "${rest_filter}" "${T_LABELS}" "${T_ENVIRONMENT}" ${extra_args})
endfunction()

# Registers the tests of `target` that `filter` selects, with these labels
# (x11 brings the lock on the run's X server) and one environment variable.
# The labels are set by a script of their own that CTest reads after the
# discovery: the discovery carries no property whose value is a list.
function(tilora_discover_tests target filter labels environment)
  list(REMOVE_ITEM labels "")
  get_property(parts TARGET ${target} PROPERTY TILORA_DISCOVERED_PARTS)
  math(EXPR parts "${parts} + 1")
  set_property(TARGET ${target} PROPERTY TILORA_DISCOVERED_PARTS ${parts})
  set(test_list ${target}_part${parts}_TESTS)
  # Only properties that were given: an empty value would shift the pairs.
  set(properties "")
  if("x11" IN_LIST labels)
    list(APPEND properties RESOURCE_LOCK x-display)
  endif()
  if(environment)
    list(APPEND properties ENVIRONMENT "${environment}")
  endif()
  if(properties)
    set(properties PROPERTIES ${properties})
  endif()
  # A parameterised test is named by its suite's name generator alone: the
  # printed parameter stays out of the CTest name, which stays short and the
  # same from build to build.
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    TEST_FILTER "${filter}"
    TEST_LIST ${test_list}
    ${ARGN}
    ${properties}
    DISCOVERY_MODE PRE_TEST)
  if(labels)
    set(label_script ${CMAKE_CURRENT_BINARY_DIR}/${test_list}_labels.cmake)
    file(WRITE ${label_script}
      "foreach(test IN LISTS ${test_list})\n  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${labels}\")\nendforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_script})
  endif()
endfunction()
