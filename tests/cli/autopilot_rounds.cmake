# Five rounds in a row on "mall" with the built-in driver: every restart goes
# through the game-over screen, a tap and the stage reload; police are wrecked
# in most rounds; a second run with the same seed plays the same, second by
# second: both runs' replays hold the same world digest every second (and the
# same key presses), and they print the same results. Replaying the first
# run's recording checks every digest once more. Rounds the driver survives
# end at the cap of a minute, marked "capped".
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})

function(play out_var folder)
  zuvo_run(out --headless --stage mall --vehicle CAR --autopilot --rounds 5 --seed 3 --json --max-round-seconds 60
               --data-dir ${WORK}/${folder} --record ${WORK}/${folder}.replay)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

play(first a)
play(second b)
execute_process(COMMAND ${ZUVO} --compare-replays ${WORK}/a.replay ${WORK}/b.replay
                OUTPUT_VARIABLE compared RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT compared MATCHES "^replays agree: [0-9]+ digests over [0-9]+ frames")
  message(FATAL_ERROR "the same seed played differently (exit ${rc}): ${compared}")
endif()
zuvo_run(replayed --headless --replay ${WORK}/a.replay --json --data-dir ${WORK}/replay)
string(FIND "${replayed}" "${first}" at)
if(NOT at EQUAL 0 OR NOT replayed MATCHES "\"replay\": \"matches\"")
  message(FATAL_ERROR "the replay of the first run differs:\n${replayed}")
endif()
same_rounds("${first}" "${second}" 5 rounds)

set(index 0)
set(with_wrecks 0)
foreach(round IN LISTS rounds)
  string(JSON restarts GET "${round}" restarts)
  if(NOT restarts EQUAL index)
    message(FATAL_ERROR "round ${index} reports ${restarts} restarts: ${round}")
  endif()
  string(JSON capped GET "${round}" capped)
  string(JSON t GET "${round}" time)
  if((capped AND t LESS 60) OR (NOT capped AND NOT t LESS 60))
    message(FATAL_ERROR "round ${index} is capped=${capped} at ${t} s: ${round}")
  endif()
  string(JSON down GET "${round}" pursuers_wrecked)
  if(down GREATER 0)
    math(EXPR with_wrecks "${with_wrecks} + 1")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
if(with_wrecks LESS 3)
  message(FATAL_ERROR "police were wrecked in only ${with_wrecks} of 5 rounds:\n${first}")
endif()

# Each wreck appended its analytics line: the stage, the round time as
# "score", the chosen vehicle and the round's wreck score as "enemiesDown".
# Capped rounds end without a wreck and so without a line.
set(wrecked_rounds)
foreach(round IN LISTS rounds)
  string(JSON capped GET "${round}" capped)
  if(NOT capped)
    list(APPEND wrecked_rounds "${round}")
  endif()
endforeach()
list(LENGTH wrecked_rounds wrecked_count)
file(STRINGS ${WORK}/a/analytics.jsonl events)
list(LENGTH events event_count)
if(NOT event_count EQUAL wrecked_count OR wrecked_count EQUAL 0)
  message(FATAL_ERROR "expected ${wrecked_count} analytics lines (one per wreck), got ${event_count}")
endif()
math(EXPR last "${wrecked_count} - 1")
foreach(i RANGE ${last})
  list(GET wrecked_rounds ${i} round)
  list(GET events ${i} event)
  string(JSON level GET "${event}" level)
  string(JSON car GET "${event}" car)
  string(JSON seconds GET "${event}" score)
  string(JSON down GET "${event}" enemiesDown)
  string(JSON time GET "${round}" time)
  string(JSON score GET "${round}" score)
  if(NOT level STREQUAL "mall" OR NOT car STREQUAL "CAR" OR NOT seconds STREQUAL time OR NOT down EQUAL score)
    message(FATAL_ERROR "analytics line ${i} does not match its round:\n${event}\n${round}")
  endif()
endforeach()
