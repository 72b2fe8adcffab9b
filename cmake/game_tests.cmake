# How every test of the game is registered with CTest: one name scheme `area.case`, the labels
# unit, render, e2e, windows, web and bench-smoke, one environment, one skip code and timeouts scaled
# for slow machines.
include(GoogleTest)

# How much longer than on a quiet machine a test may take: scales every timeout here and every wait
# of the test scripts, which read it from their environment.
set(QUENVEL2_TEST_TIME_FACTOR 3 CACHE STRING "Factor on every test timeout and script wait")
# The Windows cross build whose programs the windows tests run under Wine; they skip without it.
set(QUENVEL2_WINDOWS_BUILD ${PROJECT_SOURCE_DIR}/build-windows
    CACHE PATH "The Windows cross build whose programs the windows tests run under Wine")
# The browser build whose page the web tests serve to headless Chromium; they skip without it.
set(QUENVEL2_WEB_BUILD ${PROJECT_SOURCE_DIR}/build-web
    CACHE PATH "The browser build whose page the web tests serve to headless Chromium")
# A test's script exits with this code to be counted as skipped: its server, tool or program is
# missing on this machine.
set(QUENVEL2_TEST_SKIP_CODE 77)

# What every test finds in its environment: the factor, the rig's scripts, the Linux game with its
# close helper and swap log, the Windows programs with the Wine prefix that the windows tests
# copy, and the browser build's folder.
set(QUENVEL2_TEST_ENVIRONMENT
    QUENVEL2_TEST_TIME_FACTOR=${QUENVEL2_TEST_TIME_FACTOR}
    SCRIPTS=${PROJECT_SOURCE_DIR}/scripts
    WINE_TEMPLATE=${CMAKE_BINARY_DIR}/tests/windows/wine-prefix
    GAME_EXE=${QUENVEL2_WINDOWS_BUILD}/shell/win32/quenvel2.exe
    TOGGLE_EXE=${QUENVEL2_WINDOWS_BUILD}/tests/windows/post_toggle_message.exe
    WEB_BUILD=${QUENVEL2_WEB_BUILD})
if(NOT WIN32)
  list(APPEND QUENVEL2_TEST_ENVIRONMENT GAME=$<TARGET_FILE:quenvel2>
       CLOSE_TOOL=$<TARGET_FILE:request_window_close> SWAP_LOG_LIBRARY=$<TARGET_FILE:swap_log>)
endif()

# add_game_test(NAME area.case COMMAND command...   a test of one command
#               | GTEST target AREA area            every GoogleTest case of target, as area.Suite.Case
#               LABELS label...                     unit, render, e2e, windows, web or bench-smoke
#               [TIMEOUT seconds]                   on a quiet machine; scaled by the factor
#               [RUNS_GAME]                         runs a game window: one Linux and one Windows
#                                                   game at a time, each with its servers and Wine
#                                                   taking a core while it plays
#               [WINE_PREFIX]                       copies the Wine prefix made once per run
#               [COST n])                           started earlier by CTest the higher it is
function(add_game_test)
  cmake_parse_arguments(PARSE_ARGV 0 test "RUNS_GAME;WINE_PREFIX" "NAME;GTEST;AREA;TIMEOUT;COST"
                        "COMMAND;LABELS")
  set(properties LABELS "${test_LABELS}")
  if(test_TIMEOUT)
    math(EXPR timeout "${test_TIMEOUT} * ${QUENVEL2_TEST_TIME_FACTOR}")
    list(APPEND properties TIMEOUT ${timeout})
  endif()
  if(test_RUNS_GAME AND "windows" IN_LIST test_LABELS)
    list(APPEND properties RESOURCE_LOCK running_windows_game)
  elseif(test_RUNS_GAME)
    list(APPEND properties RESOURCE_LOCK running_game)
  endif()
  if(test_WINE_PREFIX)
    list(APPEND properties FIXTURES_REQUIRED wine_prefix)
  endif()
  if(test_COST)
    list(APPEND properties COST ${test_COST})
  endif()
  if(test_GTEST)
    # GoogleTest programs read no environment and skip by themselves. Every value-parameterised
    # suite names its cases with a generator; NO_PRETTY_VALUES keeps that name and drops the
    # printed parameter, which for a struct is a byte dump that changes from build to build.
    gtest_discover_tests(${test_GTEST} TEST_PREFIX ${test_AREA}. NO_PRETTY_VALUES
                         PROPERTIES ${properties})
  else()
    add_test(NAME ${test_NAME} COMMAND ${test_COMMAND})
    set_tests_properties(${test_NAME} PROPERTIES ${properties} ENVIRONMENT "${QUENVEL2_TEST_ENVIRONMENT}"
                         SKIP_RETURN_CODE ${QUENVEL2_TEST_SKIP_CODE})
    # A benchmark's timings are its own: it runs with no game of either platform beside it.
    if(test_RUNS_GAME AND "bench-smoke" IN_LIST test_LABELS)
      set_property(TEST ${test_NAME} APPEND PROPERTY RESOURCE_LOCK running_windows_game)
    endif()
  endif()
endfunction()
