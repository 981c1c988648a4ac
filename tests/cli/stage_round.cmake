# A round on a stage through the executable: the time limit ends it through
# the game over, the credits go to the bank, and a second run on the same data
# folder sees the bank and the record of the first.
file(REMOVE_RECURSE ${WORK})

function(run_round out_var)
  execute_process(COMMAND ${ZUVO} --headless --stage mall --seconds 45 --json --data-dir ${WORK}
                          --input ${CMAKE_CURRENT_LIST_DIR}/../fixtures/input/mall_circle_right.txt
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zuvo exited with ${rc}: ${out}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

function(expect json key expected)
  string(JSON value GET "${json}" ${key})
  if(NOT value STREQUAL "${expected}")
    message(FATAL_ERROR "expected ${key} = ${expected}, got ${value} in ${json}")
  endif()
endfunction()

# 45 s pays floor(45 x 20) + 750 x ceil(floor(45 / 30)^2 / 1.767) = 900 + 750.
set(credits 1650)

run_round(first)
expect("${first}" stage mall)
expect("${first}" vehicle CAR)
expect("${first}" seed 1)
expect("${first}" time 45)
expect("${first}" frames 2700)
expect("${first}" credits ${credits})
expect("${first}" bank ${credits})
expect("${first}" best_time 45)
expect("${first}" new_record ON)

run_round(second)
math(EXPR both "2 * ${credits}")
expect("${second}" credits ${credits})
expect("${second}" bank ${both})
expect("${second}" best_time 45)
expect("${second}" new_record OFF)

foreach(bad "--stage;nowhere" "--stage;holiday" "--stage;mall;--scene;sandbox" "--stage" "--stage;mall;--rounds;0"
            "--rounds;2" "--stage;mall;--autopilot;--input;steer.txt")
  execute_process(COMMAND ${ZUVO} --headless --data-dir ${WORK} ${bad} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "'${bad}' should exit with 2, got ${rc}")
  endif()
endforeach()
