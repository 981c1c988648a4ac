# A drawn (not headless) stage round reports what its last frame drew:
# draw_calls and triangles join the round's JSON.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${ZUVO} --stage mall --screenshot ${WORK}/round.png --at 1 --json --data-dir ${WORK}/data
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zuvo exited with ${rc}: ${out} ${err}")
endif()
string(JSON stage GET "${out}" stage)
string(JSON calls GET "${out}" draw_calls)
string(JSON triangles GET "${out}" triangles)
if(NOT stage STREQUAL "mall" OR calls LESS 1 OR triangles LESS 1)
  message(FATAL_ERROR "expected draw_calls and triangles of the drawn round: ${out}")
endif()
