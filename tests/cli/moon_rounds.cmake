# Three rounds on "moon" with the buggy and the built-in driver: each lasts
# seconds to minutes (neither instant nor endless: none reaches the cap) and
# ends in a wreck, UFO lasers end some of them, the round reports the buggy
# as the vehicle driven, and the same seed plays the same way again.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})

function(play out_var log_var folder)
  zuvo_run_logged(out log --headless --stage moon --vehicle MOON_BUGGY --autopilot --rounds 3 --seed 2 --json --max-round-seconds 300
                  --data-dir ${WORK}/${folder})
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${log_var} "${log}" PARENT_SCOPE)
endfunction()

play(first first_log a)
play(second second_log b)
same_rounds("${first}" "${second}" 3 rounds)
foreach(round IN LISTS rounds)
  expect("${round}" stage moon)
  expect("${round}" vehicle MOON_BUGGY)
  expect("${round}" capped OFF)
  string(JSON t GET "${round}" time)
  if(t LESS 3)
    message(FATAL_ERROR "a round ended almost at once: ${round}")
  endif()
endforeach()

string(REGEX MATCHALL "MOON_BUGGY wrecked \\(shot\\)" shots "${first_log}")
list(LENGTH shots shot_count)
if(shot_count EQUAL 0)
  message(FATAL_ERROR "no UFO laser ended a round:\n${first_log}")
endif()
