# A round on a stage through the executable: the crash (or the time limit)
# ends it through the game over, the credits go to the bank, and a second run
# on the same data folder sees the bank and the record of the first.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})

function(run_round out_var)
  zuvo_run(out --headless --stage mall --seconds 45 --json --data-dir ${WORK}
               --input ${CMAKE_CURRENT_LIST_DIR}/../fixtures/input/mall_circle_right.txt)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# Police chase on "mall", so the round ends at the crash or at the time limit;
# a seeded run is deterministic, so the second run repeats the first.
run_round(first)
expect("${first}" stage mall)
expect("${first}" vehicle CAR)
expect("${first}" seed 1)
string(JSON t GET "${first}" time)
string(JSON credits GET "${first}" credits)
if(t GREATER 45 OR credits LESS 1)
  message(FATAL_ERROR "unexpected round: ${first}")
endif()
expect("${first}" bank ${credits})
expect("${first}" best_time ${t})
expect("${first}" new_record ON)

run_round(second)
math(EXPR both "2 * ${credits}")
expect("${second}" time ${t})
expect("${second}" credits ${credits})
expect("${second}" bank ${both})
expect("${second}" best_time ${t})
expect("${second}" new_record OFF)

foreach(bad "--stage;nowhere" "--stage;mall;--scene;sandbox" "--stage" "--stage;mall;--rounds;0"
            "--rounds;2" "--stage;mall;--autopilot;--input;steer.txt" "--stage;mall;--max-round-seconds;0"
            "--stage;mall;--max-round-seconds;-2" "--stage;mall;--max-round-seconds;x" "--stage;mall;--max-round-seconds"
            "--max-round-seconds;10")
  execute_process(COMMAND ${ZUVO} --headless --data-dir ${WORK} ${bad} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "'${bad}' should exit with 2, got ${rc}")
  endif()
endforeach()

# The seasonal stage is not in the catalogue's list, yet its scene is built:
# a round there plays like any other.
zuvo_run(seasonal --headless --stage holiday --seconds 20 --json --data-dir ${WORK}/holiday)
expect("${seasonal}" stage holiday)
