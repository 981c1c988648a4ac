# SIGTERM and SIGINT end every kind of run in order: the running round ends as
# at the time limit (its credits banked and printed), the settings are saved,
# the results printed and the exit code is the usual one. A screenshot run that
# cannot reach its time ends with an error instead of running for ever.
# timeout(1) sends the signal (to the game and to its process group).
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Runs the game until `signal` arrives after `seconds` of real time.
function(run_until_signal signal seconds out_var err_var rc_var)
  execute_process(COMMAND ${TIMEOUT} --preserve-status -s ${signal} ${seconds} ${ZUVO} ${ARGN}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
  set(${rc_var} "${rc}" PARENT_SCOPE)
endfunction()

# Rounds without end, stopped by SIGTERM: every round line's credits are in the
# stored bank, the last line included.
run_until_signal(TERM 3 out err rc --headless --stage mall --vehicle CAR --autopilot --rounds 100000 --json
                 --data-dir ${WORK}/rounds)
if(NOT rc EQUAL 0 OR NOT err MATCHES "stopping on SIGTERM")
  message(FATAL_ERROR "SIGTERM should end the rounds in order, got exit ${rc}:\n${err}")
endif()
string(STRIP "${out}" out)
string(REPLACE "\n" ";" lines "${out}")
set(sum 0)
foreach(line ${lines})
  string(JSON credits GET "${line}" credits)
  math(EXPR sum "${sum} + ${credits}")
endforeach()
list(GET lines -1 last)
expect("${last}" bank ${sum})
execute_process(COMMAND ${PYTHON} -c "import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute(\"SELECT value FROM prefs WHERE key='totalMoney'\").fetchone()[0])"
                        ${WORK}/rounds/settings.db
                OUTPUT_VARIABLE stored OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE prc)
if(NOT prc EQUAL 0 OR NOT stored EQUAL sum)
  message(FATAL_ERROR "stored bank ${stored} is not the ${sum} credits printed")
endif()

# A scene run stopped by SIGINT prints its results and exits with 0.
run_until_signal(INT 1 out err rc --headless --scene showroom --json --data-dir ${WORK}/scene)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "SIGINT should end a scene run with 0, got ${rc}:\n${err}")
endif()
expect("${out}" scene showroom)

# A screenshot run stopped before its time: a clear error, not the signal's death.
run_until_signal(TERM 3 out err rc --scene showroom --screenshot ${WORK}/late.png --at 100000 --data-dir ${WORK}/shot)
if(NOT rc EQUAL 1 OR NOT err MATCHES "no screenshot" OR EXISTS ${WORK}/late.png)
  message(FATAL_ERROR "a stopped screenshot run should fail clearly with 1, got ${rc}:\n${err}")
endif()

# A screenshot run whose round is paused for good ends on its own with an error.
execute_process(COMMAND ${TIMEOUT} -s KILL 120 ${ZUVO} --stage mall --screenshot ${WORK}/paused.png --at 20
                        --input ${CMAKE_CURRENT_LIST_DIR}/../fixtures/input/pause_and_stay.txt --data-dir ${WORK}/paused
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 1 OR NOT err MATCHES "stood still" OR EXISTS ${WORK}/paused.png)
  message(FATAL_ERROR "a paused screenshot run should end with 1 and say why, got ${rc}:\n${err}")
endif()
