# Five rounds in a row on "mall" with the built-in driver: every restart goes
# through the game-over screen, a tap and the stage reload; police are wrecked
# in most rounds; a second run with the same seed prints the same results.
file(REMOVE_RECURSE ${WORK})

function(play out_var folder)
  execute_process(COMMAND ${ZUVO} --headless --stage mall --vehicle CAR --autopilot --rounds 5 --seed 3 --json
                          --data-dir ${WORK}/${folder}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zuvo exited with ${rc}: ${out}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

play(first a)
play(second b)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the same seed played differently:\n${first}\n---\n${second}")
endif()

string(STRIP "${first}" first)
string(REPLACE "\n" ";" rounds "${first}")
list(LENGTH rounds count)
if(NOT count EQUAL 5)
  message(FATAL_ERROR "expected 5 rounds, got ${count}:\n${first}")
endif()

set(index 0)
set(with_wrecks 0)
foreach(round IN LISTS rounds)
  string(JSON restarts GET "${round}" restarts)
  if(NOT restarts EQUAL index)
    message(FATAL_ERROR "round ${index} reports ${restarts} restarts: ${round}")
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
