# A scripted Escape pauses the round and a later one resumes it: the script
# plays on real time, so it goes on while the game time stands still. The
# round then runs to the time limit; the two paused seconds are extra frames.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${ZUVO} --headless --stage mall --seconds 5 --json --data-dir ${WORK}
                        --input ${CMAKE_CURRENT_LIST_DIR}/../fixtures/input/pause_resume.txt
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zuvo exited with ${rc}: ${out}")
endif()
if(err MATCHES "stood still")
  message(FATAL_ERROR "the paused round was never resumed:\n${err}")
endif()
string(JSON t GET "${out}" time)
string(JSON frames GET "${out}" frames)
# Five seconds of round time at 60 frames a second, plus two paused seconds.
if(t LESS 4.9 OR frames LESS 415)
  message(FATAL_ERROR "expected a 5 s round with about 2 s paused in it, got: ${out}")
endif()
