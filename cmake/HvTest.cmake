# hv_add_test(NAME SOURCES... LIBS ...): one Qt Test program, run headless under the sanitizers.
set(HV_SANITIZER_ENV
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "QT_QPA_PLATFORM=offscreen")

function(hv_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${HV_SANITIZER_ENV}" TIMEOUT 300)
endfunction()

# A hung test should fail within minutes, not hold `make test` for CTest's default 25 minutes:
# once the folder that includes this file is done, each of its tests without a TIMEOUT of its
# own (the fuzz corpus replays, for one) gets HV_DEFAULT_TEST_TIMEOUT.
set(HV_DEFAULT_TEST_TIMEOUT 120)

function(hv_default_test_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t IN LISTS tests)
    get_test_property(${t} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${t} PROPERTIES TIMEOUT ${HV_DEFAULT_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()

# Once per folder, however often it includes this file.
cmake_language(DEFER GET_CALL hv_default_test_timeouts hv_deferred)
if(NOT hv_deferred)
  cmake_language(DEFER ID hv_default_test_timeouts CALL hv_default_test_timeouts)
endif()
