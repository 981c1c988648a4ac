# Five rounds on a stage with the built-in driver, with the Zuvocalypse
# switch on when MODE is 1: every round ends by a wreck (none reaches the
# cap), lasts more than a couple of seconds, pursuers are wrecked in most
# rounds, and the same seed plays the same way twice. STAGE and MODE come
# from the test.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})

function(play out_var folder)
  # A first short run makes the data folder; then the switch is stored.
  zuvo_run(ignored --headless --data-dir ${WORK}/${folder} --seconds 1)
  execute_process(COMMAND ${PYTHON} -c "import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.execute(\"INSERT OR REPLACE INTO prefs VALUES ('Zuvocalypse', 'int', ${MODE})\")
c.commit()" ${WORK}/${folder}/settings.db RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not store the Zuvocalypse switch")
  endif()
  zuvo_run(out --headless --stage ${STAGE} --autopilot --rounds 5 --seed 1 --json --max-round-seconds 300
               --data-dir ${WORK}/${folder})
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

play(first a)
play(second b)
same_rounds("${first}" "${second}" 5 rounds)
set(chased 0)
foreach(round IN LISTS rounds)
  expect("${round}" stage ${STAGE})
  expect("${round}" capped OFF)
  string(JSON t GET "${round}" time)
  string(JSON down GET "${round}" pursuers_wrecked)
  if(t LESS 3)
    message(FATAL_ERROR "a round ended almost at once: ${round}")
  endif()
  if(down GREATER 0)
    math(EXPR chased "${chased} + 1")
  endif()
endforeach()
if(chased LESS 3)
  message(FATAL_ERROR "pursuers were wrecked in only ${chased} of 5 rounds:\n${first}")
endif()
