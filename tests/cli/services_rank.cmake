# Each round's JSON carries the player's rank on the stage board after the
# round's score went up: a number on a fresh (signed-in) profile, null on a
# profile whose last run ended signed out; two signed-in runs print the same,
# and signing out changes nothing of the rounds but the rank.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})

function(play out_var folder)
  zuvo_run(out --headless --stage mall --vehicle CAR --autopilot --rounds 3 --json --data-dir ${WORK}/${folder})
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

play(first in_a)
play(second in_b)
same_rounds("${first}" "${second}" 3 signed_in)
foreach(round IN LISTS signed_in)
  string(JSON rank GET "${round}" rank)
  if(NOT rank MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "a signed-in round should have a numeric rank: ${round}")
  endif()
endforeach()

# A profile that ended its last run signed out is not signed in at start.
zuvo_run(ignored --headless --data-dir ${WORK}/out --seconds 1)
execute_process(COMMAND ${PYTHON} -c "import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.execute(\"INSERT OR REPLACE INTO prefs VALUES ('CancelAutomaticLogin', 'int', 1)\")
c.commit()" ${WORK}/out/settings.db RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "could not store the signed-out state")
endif()
play(third out)
string(REPLACE "\"rank\": null" "\"rank\": RANK" without_rank "${third}")
string(REGEX REPLACE "\"rank\": [0-9]+" "\"rank\": RANK" signed_in_without_rank "${first}")
same_rounds("${signed_in_without_rank}" "${without_rank}" 3 signed_out)
string(REGEX MATCHALL "\"rank\": null" nulls "${third}")
list(LENGTH nulls n)
if(NOT n EQUAL 3)
  message(FATAL_ERROR "every signed-out round should have a null rank:\n${third}")
endif()
