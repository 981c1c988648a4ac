# Five rounds on a city stage (STAGE) with the built-in driver, twice: the
# same seed plays the same way, the stage loads without an error line, every
# round ends by a wreck well before the cap, the police reach and wreck the
# player in most rounds (rounds of tens of seconds, not instant ends), and
# pursuers wreck themselves on the way.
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
if(first_log MATCHES "\\[error\\]")
  message(FATAL_ERROR "the ${STAGE} scene logged an error:\n${first_log}")
endif()

set(long_rounds 0)
set(down_total 0)
foreach(round IN LISTS rounds)
  expect("${round}" stage ${STAGE})
  expect("${round}" capped OFF)
  string(JSON t GET "${round}" time)
  string(JSON down GET "${round}" pursuers_wrecked)
  math(EXPR down_total "${down_total} + ${down}")
  if(t GREATER_EQUAL 9)
    math(EXPR long_rounds "${long_rounds} + 1")
  endif()
  if(t GREATER 240)
    message(FATAL_ERROR "a round ran for minutes: nobody reached the player?\n${round}")
  endif()
endforeach()
if(long_rounds LESS 3)
  message(FATAL_ERROR "most rounds ended within seconds:\n${first}")
endif()
if(down_total LESS 10)
  message(FATAL_ERROR "hardly any pursuer was wrecked (${down_total}):\n${first}")
endif()
string(REGEX MATCHALL "PELAAJA_[A-Z_]+\\(Clone\\) wrecked" ends "${first_log}")
list(LENGTH ends end_count)
if(NOT end_count EQUAL 5)
  message(FATAL_ERROR "expected each of the 5 rounds to end in a wreck, saw ${end_count}:\n${first_log}")
endif()
