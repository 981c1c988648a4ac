# The exit question through real input: Escape on the title opens
# "confirmExit"; a tap on NO returns to the title and the run goes on to its
# time limit; a tap on YES ends the run 0.7 s after the tap.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# The buttons' centres in render pixels (bottom-left origin) at 1280 x 720.
foreach(answer no yes)
  if(answer STREQUAL "no")
    set(x 870)
  else()
    set(x 410)
  endif()
  file(WRITE ${WORK}/${answer}.txt "0.5 key_down escape\n0.55 key_up escape\n1.0 touch_down 0 ${x} 274\n1.05 touch_up 0 ${x} 274\n")
  execute_process(COMMAND ${ZUVO} --headless --data-dir ${WORK}/data --scene title --input ${WORK}/${answer}.txt
                          --seconds 5 --json
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zuvo exited with ${rc} after ${answer}: ${out}")
  endif()
  string(JSON scene GET "${out}" scene)
  string(JSON seconds GET "${out}" seconds)
  if(answer STREQUAL "no" AND (NOT scene STREQUAL "title" OR seconds LESS 5))
    message(FATAL_ERROR "NO should return to the title and keep the game running: ${out}")
  endif()
  if(answer STREQUAL "yes" AND (NOT scene STREQUAL "confirmExit" OR seconds GREATER 2))
    message(FATAL_ERROR "YES should quit from the question 0.7 s after the tap: ${out}")
  endif()
endforeach()
