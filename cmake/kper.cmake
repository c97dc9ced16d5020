# kper_test(NAME SOURCES... LIBS ... [DB])
# A test suite: one process per test (GoogleTest discovery). With DB the suite
# also runs against PostgreSQL when KPER_TEST_PG names a server.
function(kper_test name)
  if(NOT KPER_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "DB" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  if(T_DB)
    gtest_discover_tests(${name}
      TEST_PREFIX "sqlite."
      PROPERTIES ENVIRONMENT "KPER_TEST_DB=sqlite" LABELS "sqlite"
      DISCOVERY_TIMEOUT 60)
    gtest_discover_tests(${name}
      TEST_PREFIX "postgres."
      PROPERTIES ENVIRONMENT "KPER_TEST_DB=postgres" LABELS "postgres"
      DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(${name} PROPERTIES LABELS "unit" DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
