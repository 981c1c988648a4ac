# Five seeded rounds on a street stage with the built-in driver: each ends by
# a wreck (none reaches the cap), lasts more than a couple of seconds, police
# are wrecked in most of them, and the same command twice prints the same
# rounds. STAGE and SEED come from the test.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})

function(play out_var folder)
  zuvo_run(out --headless --stage ${STAGE} --autopilot --rounds 5 --seed ${SEED} --json --data-dir ${WORK}/${folder})
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

play(first a)
play(second b)
same_rounds("${first}" "${second}" 5 rounds)

set(with_wrecks 0)
foreach(round IN LISTS rounds)
  expect("${round}" stage ${STAGE})
  expect("${round}" capped OFF)
  string(JSON t GET "${round}" time)
  string(JSON down GET "${round}" pursuers_wrecked)
  if(t LESS 3)
    message(FATAL_ERROR "a round ended almost at once: ${round}")
  endif()
  if(down GREATER 0)
    math(EXPR with_wrecks "${with_wrecks} + 1")
  endif()
endforeach()
if(with_wrecks LESS 3)
  message(FATAL_ERROR "police were wrecked in only ${with_wrecks} of 5 rounds:\n${first}")
endif()
