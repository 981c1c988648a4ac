# Five rounds on one stage with its default vehicle and the built-in driver,
# as the stage checklist plays them: every round ends (a wreck or the time
# limit), pursuers wreck the player in most rounds, rounds last seconds to
# minutes rather than ending at once, some pursuer is wrecked on the way,
# the vehicle is the one STAGE starts with (VEHICLE), lap stages (LAPS ON)
# report laps and others do not, and the same seed plays the same twice.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})

function(play out_var folder)
  zuvo_run(out --headless --stage ${STAGE} --autopilot --rounds 5 --seed 1 --json --max-round-seconds 240
               --data-dir ${WORK}/${folder})
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

play(first a)
play(second b)
same_rounds("${first}" "${second}" 5 rounds)

set(wrecked_rounds 0)
set(down_total 0)
foreach(round IN LISTS rounds)
  expect("${round}" stage ${STAGE})
  expect("${round}" vehicle ${VEHICLE})
  string(JSON t GET "${round}" time)
  if(t LESS 3)
    message(FATAL_ERROR "a round ended almost at once: ${round}")
  endif()
  string(JSON capped GET "${round}" capped)
  if(NOT capped)
    math(EXPR wrecked_rounds "${wrecked_rounds} + 1")
  endif()
  string(JSON down GET "${round}" pursuers_wrecked)
  math(EXPR down_total "${down_total} + ${down}")
  string(JSON laps ERROR_VARIABLE no_laps GET "${round}" laps)
  if(LAPS AND no_laps)
    message(FATAL_ERROR "a lap stage's round reports no laps: ${round}")
  elseif(NOT LAPS AND NOT no_laps)
    message(FATAL_ERROR "a stage without laps reports laps: ${round}")
  endif()
endforeach()
if(wrecked_rounds LESS 3)
  message(FATAL_ERROR "the pursuers wrecked the player in only ${wrecked_rounds} of 5 rounds:\n${first}")
endif()
if(down_total LESS 1)
  message(FATAL_ERROR "no pursuer was wrecked: nobody chased?\n${first}")
endif()
