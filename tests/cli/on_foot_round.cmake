# A round on foot on "mall" with the built-in driver: the runner reaches a
# parked car and steals it, and the round is then played with the car until
# a wreck ends it. The round's clock starts at the theft, so the walk to the
# car never counts; a seeded run plays the same again.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})

function(play out_var log_var folder)
  execute_process(COMMAND ${ZUVO} --headless --stage mall --vehicle DUMMY --autopilot --seed 1 --json
                          --data-dir ${WORK}/${folder}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the round on foot exited with ${rc}: ${out}")
  endif()
  file(READ ${WORK}/${folder}/zuvo.log log)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${log_var} "${log}" PARENT_SCOPE)
endfunction()

play(first first_log a)
play(second second_log b)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the same seed played differently on foot:\n${first}\n---\n${second}")
endif()
expect("${first}" stage mall)
expect("${first}" vehicle DUMMY)
expect("${first}" capped OFF)
if(NOT first_log MATCHES "player is Parked_")
  message(FATAL_ERROR "the runner stole no car:\n${first_log}")
endif()
string(JSON t GET "${first}" time)
string(JSON frames GET "${first}" frames)
if(t LESS 3 OR t GREATER 600)
  message(FATAL_ERROR "the stolen car's round did not last: ${first}")
endif()
# Frames count from the stage's start, the time from the theft: the walk of
# some seconds to the car is not in the time.
math(EXPR played_seconds "${frames} / 60")
math(EXPR counted_at_most "${played_seconds} - 2")
if(t GREATER counted_at_most)
  message(FATAL_ERROR "the walk to the car counts in the round's time (${t} s of ${played_seconds} s played): ${first}")
endif()
