# Five rounds on an armed stage (STAGE) with the built-in driver: the same seed
# plays the same way twice; every round ends in a wreck, none almost at once and
# none at the cap, most last 10 s or more; pursuers wreck the player in most rounds (the guns may end a
# few, not most) and the stage's shells or tracers are seen hitting something.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})

function(play out_var log_var folder)
  zuvo_run_logged(out log --headless --stage ${STAGE} --autopilot --rounds 5 --seed 1 --json
                  --data-dir ${WORK}/${folder})
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${log_var} "${log}" PARENT_SCOPE)
endfunction()

play(first first_log a)
play(second second_log b)
same_rounds("${first}" "${second}" 5 rounds)
set(long_rounds 0)
foreach(round IN LISTS rounds)
  expect("${round}" stage ${STAGE})
  expect("${round}" capped OFF)
  string(JSON t GET "${round}" time)
  if(t LESS 5)
    message(FATAL_ERROR "a round ended almost at once: ${round}")
  endif()
  if(NOT t LESS 10)
    math(EXPR long_rounds "${long_rounds} + 1")
  endif()
endforeach()
if(long_rounds LESS 3)
  message(FATAL_ERROR "only ${long_rounds} of 5 rounds lasted 10 s:\n${first}")
endif()

string(REGEX MATCHALL "PELAAJA_[A-Z_]*\\(Clone\\) wrecked \\(hit (Police|POLICE_CAR|Swat|Armoured)[^)]*\\)" by_pursuer "${first_log}")
list(LENGTH by_pursuer pursuer_count)
if(pursuer_count LESS 3)
  message(FATAL_ERROR "pursuers wrecked the player in ${pursuer_count} of 5 rounds:\n${first_log}")
endif()
string(REGEX MATCHALL "(wrecked on (Shell|Tracer)\\(Clone\\))|(wrecked \\(shot\\))|(wrecked \\(hit (Shell|Tracer)\\(Clone\\)\\))" hits "${first_log}")
list(LENGTH hits hit_count)
if(hit_count EQUAL 0)
  message(FATAL_ERROR "no shell or tracer hit anything in five rounds:\n${first_log}")
endif()
