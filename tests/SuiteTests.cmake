# Read by ctest (TERVALO_TESTS_BY_SUITE, tests/CMakeLists.txt): lists the
# tests of one test program and adds one ctest test per suite, or per run of
# at most TESTS_PER_RUN tests of a longer suite, each one process that runs
# its tests with --gtest_filter. A process of a program built with the
# sanitizers costs about a tenth of a second to start and stop, more than most
# of its tests take; one per suite starts a fifth as many.
#
# Set before the include: PROGRAM, WORKING_DIR, TESTS_PER_RUN, LIST_FILE (the
# tests written out, made again whenever the program is newer).
#
# Tests named DISABLED_ stay out, as the program itself leaves them out. A
# skipped test counts as passed in its run, beside the run's other tests.
if(NOT EXISTS "${PROGRAM}")
  get_filename_component(name "${PROGRAM}" NAME)
  add_test("${name}_NOT_BUILT" "${name}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${LIST_FILE}" OR NOT "${LIST_FILE}" IS_NEWER_THAN "${PROGRAM}")
  execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                  WORKING_DIRECTORY "${WORKING_DIR}" TIMEOUT 60
                  OUTPUT_VARIABLE listing RESULT_VARIABLE code ERROR_VARIABLE errors)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${code}):\n${listing}\n${errors}")
  endif()
  # A suite is a line "Suite." (a typed or value-parameterised one
  # "Prefix/Suite/0.  # TypeParam = ..."), its tests the indented lines
  # below it ("  Name" or "  Name/0  # GetParam() = ...").
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(script "")
  set(suite "")
  set(runs "")
  set(run "")
  set(count 0)
  # The runs of the suite read so far: named Suite:1, Suite:2, ... when there
  # are several, else by the suite's own name.
  macro(end_run)
    if(NOT run STREQUAL "")
      list(APPEND runs "${run}")
    endif()
    set(run "")
    set(count 0)
  endmacro()
  macro(end_suite)
    end_run()
    list(LENGTH runs parts)
    set(part 0)
    foreach(entry IN LISTS runs)
      math(EXPR part "${part} + 1")
      set(filter "${entry}")
      set(name "${suite}")
      if(parts GREATER 1)
        set(name "${suite}:${part}")
      endif()
      string(APPEND script "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
                           "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
                           " ENVIRONMENT TZ=UTC)\n")
    endforeach()
    set(runs "")
  endmacro()
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "  #.*" "" line "${line}")
    if(line MATCHES "^([^ ].*)\\.$")
      end_suite()
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  +([^ ]+)$")
      set(test "${CMAKE_MATCH_1}")
      if(suite MATCHES "^DISABLED_|/DISABLED_" OR test MATCHES "^DISABLED_")
        continue()
      endif()
      if(count EQUAL TESTS_PER_RUN)
        end_run()
      endif()
      if(run STREQUAL "")
        set(run "${suite}.${test}")
      else()
        string(APPEND run ":${suite}.${test}")
      endif()
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  end_suite()
  file(WRITE "${LIST_FILE}" "${script}")
endif()
include("${LIST_FILE}")
