# Five rounds on a chase stage with the built-in driver: every round ends by a
# wreck (none reaches the cap), none ends at once, pursuers wreck and reach
# the player, and the same seed plays the same way again. STAGE, SEED and
# MIN_SECONDS (the shortest round allowed) come from the test.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})

function(play out_var folder)
  zuvo_run(out --headless --stage ${STAGE} --autopilot --rounds 5 --seed ${SEED} --json --data-dir ${WORK}/${folder})
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

play(first a)
play(second b)
same_rounds("${first}" "${second}" 5 rounds)

set(down_total 0)
foreach(round IN LISTS rounds)
  expect("${round}" stage ${STAGE})
  expect("${round}" capped OFF)
  string(JSON t GET "${round}" time)
  if(t LESS ${MIN_SECONDS})
    message(FATAL_ERROR "a round ended within ${MIN_SECONDS} s: ${round}")
  endif()
  string(JSON down GET "${round}" pursuers_wrecked)
  math(EXPR down_total "${down_total} + ${down}")
endforeach()
if(down_total LESS 3)
  message(FATAL_ERROR "hardly any pursuer was wrecked: nobody chased?\n${first}")
endif()
