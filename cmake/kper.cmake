# kper_test(NAME SOURCES... LIBS ... [DB])
# A test suite: one process per test (GoogleTest discovery), and the whole
# program once more in one process ("whole."), so that a test that leaves
# state behind for the next fails too. With DB the suite also runs against
# PostgreSQL when KPER_TEST_PG names a server.
function(kper_test name)
  if(NOT KPER_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "DB" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE kper_test_main ${T_LIBS} GTest::gtest)
  if(T_DB)
    gtest_discover_tests(${name}
      TEST_PREFIX "sqlite."
      PROPERTIES ENVIRONMENT "KPER_TEST_DB=sqlite" LABELS "sqlite"
      DISCOVERY_TIMEOUT 60)
    gtest_discover_tests(${name}
      TEST_PREFIX "postgres."
      PROPERTIES ENVIRONMENT "KPER_TEST_DB=postgres" LABELS "postgres"
      DISCOVERY_TIMEOUT 60)
    kper_whole_test(${name} sqlite)
    kper_whole_test(${name} postgres)
  else()
    gtest_discover_tests(${name} PROPERTIES LABELS "unit" DISCOVERY_TIMEOUT 60)
    kper_whole_test(${name} unit)
  endif()
endfunction()

# kper_whole_test(NAME KIND): the test program NAME run whole, every test in
# one process; KIND is "unit", "sqlite" or "postgres" (the database and the label).
function(kper_whole_test name kind)
  set(env "")
  if(kind STREQUAL "sqlite" OR kind STREQUAL "postgres")
    set(env "KPER_TEST_DB=${kind}")
  endif()
  add_test(NAME whole.${kind}.${name} COMMAND ${name})
  set_tests_properties(whole.${kind}.${name} PROPERTIES LABELS "${kind};whole" ENVIRONMENT "${env};QT_QPA_PLATFORM=offscreen")
endfunction()
