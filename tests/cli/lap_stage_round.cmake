# Rounds on a lap stage with the built-in driver: each round reports its laps
# and the stored fastest lap, pursuers are wrecked, and a seeded run plays the
# same every time. Five rounds, so that laps are counted over several chases
# and not on one lucky or unlucky round. STAGE, VEHICLE, SEED and MIN_LAPS (laps over all rounds)
# come from the test.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})

function(play out_var folder)
  zuvo_run(out --headless --stage ${STAGE} --vehicle ${VEHICLE} --autopilot --rounds 5 --seed ${SEED} --json
               --max-round-seconds 90 --data-dir ${WORK}/${folder})
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

play(first a)
play(second b)
same_rounds("${first}" "${second}" 5 rounds)

set(laps_total 0)
set(down_total 0)
set(best_seen 0)
foreach(round IN LISTS rounds)
  expect("${round}" stage ${STAGE})
  expect("${round}" vehicle ${VEHICLE})
  string(JSON laps GET "${round}" laps)
  string(JSON best GET "${round}" best_lap)
  string(JSON down GET "${round}" pursuers_wrecked)
  math(EXPR laps_total "${laps_total} + ${laps}")
  math(EXPR down_total "${down_total} + ${down}")
  if(laps GREATER 0 AND NOT best GREATER 0)
    message(FATAL_ERROR "a round with laps reports no best lap: ${round}")
  endif()
  if(best_seen GREATER 0 AND best GREATER best_seen)
    message(FATAL_ERROR "the stored best lap grew: ${round}")
  endif()
  if(best GREATER 0)
    set(best_seen ${best})
  endif()
endforeach()
if(laps_total LESS ${MIN_LAPS})
  message(FATAL_ERROR "expected at least ${MIN_LAPS} laps over the rounds, got ${laps_total}:\n${first}")
endif()
if(down_total LESS 1)
  message(FATAL_ERROR "no pursuer was wrecked: nobody chased?\n${first}")
endif()

# A stage that is not a lap stage reports no laps.
zuvo_run(mall --headless --stage mall --vehicle CAR --autopilot --seed 1 --json --max-round-seconds 5 --data-dir ${WORK}/mall)
string(JSON has ERROR_VARIABLE missing GET "${mall}" laps)
if(NOT missing)
  message(FATAL_ERROR "the mall reports laps: ${mall}")
endif()
