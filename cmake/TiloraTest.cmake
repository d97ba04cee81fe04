# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# tilora_add_test(NAME name SOURCES ... LIBS ... [LABELS ...] [PLATFORM qpa] [ENVIRONMENT VAR=value]
#                 [PREFIX prefix])
# Builds one GoogleTest executable and registers its tests with CTest.
# Test executables share one main() (common/tests/TestMain.cpp) that starts a
# QApplication on the offscreen platform unless a platform was chosen.
# PLATFORM picks Qt's platform plugin (e.g. xcb) for the test runs.
# ENVIRONMENT takes one variable: the test discovery cannot carry a list.
# PREFIX goes before each test's CTest name, for the same tests built into
# several programs (run with different environments).
# Tests labelled x11 share the one X server of the test run, its screen and
# its mouse pointer: they run one at a time.
function(tilora_add_test)
  cmake_parse_arguments(T "" "NAME;PLATFORM;ENVIRONMENT;PREFIX" "SOURCES;LIBS;LABELS" ${ARGN})
  if(T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tilora_add_test(${T_NAME}): unexpected ${T_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} tilora_test_main GTest::gtest)
  # Only properties that were given: an empty value would shift the pairs.
  set(properties "")
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  if("x11" IN_LIST T_LABELS)
    list(APPEND properties RESOURCE_LOCK x-display)
  endif()
  if(T_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${T_ENVIRONMENT}")
  endif()
  if(properties)
    set(properties PROPERTIES ${properties})
  endif()
  set(extra_args "")
  if(T_PLATFORM)
    set(extra_args EXTRA_ARGS -platform ${T_PLATFORM})
  endif()
  if(T_PREFIX)
    list(APPEND extra_args TEST_PREFIX ${T_PREFIX})
  endif()
  # A parameterised test is named by its suite's name generator alone: the
  # printed parameter stays out of the CTest name, which stays short and the
  # same from build to build.
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    ${extra_args}
    ${properties}
    DISCOVERY_MODE PRE_TEST)
endfunction()
