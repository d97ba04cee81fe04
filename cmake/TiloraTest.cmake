# tilora_add_test(NAME name SOURCES ... LIBS ... [LABELS ...] [ENVIRONMENT VAR=value ...])
# Builds one GoogleTest executable and registers its tests with CTest.
# Test executables share one main() (common/tests/TestMain.cpp) that starts a
# QApplication on the offscreen platform unless a platform was chosen.
# Tests labelled x11 share the one X server of the test run, its screen and
# its mouse pointer: they run one at a time.
function(tilora_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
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
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    ${properties}
    DISCOVERY_MODE PRE_TEST)
endfunction()
