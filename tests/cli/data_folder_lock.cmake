# One game per data folder: while another process holds the folder's lock a
# second game says so and exits with 4, without touching the folder's
# settings; once the lock is free the same run plays.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(round --headless --stage mall --seconds 2 --json --data-dir ${WORK})

# flock(1) holds the lock on its own open of the file while the game runs.
execute_process(COMMAND ${FLOCK} ${WORK}/zuvo.lock ${ZUVO} ${round}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 4)
  message(FATAL_ERROR "a second game on the folder should exit with 4, got ${rc}: ${out} ${err}")
endif()
if(NOT err MATCHES "already running with the data folder")
  message(FATAL_ERROR "no clear message about the running game: ${err}")
endif()
if(EXISTS ${WORK}/settings.db OR NOT out STREQUAL "")
  message(FATAL_ERROR "the refused game touched the folder or printed results: ${out}")
endif()

zuvo_run(free ${round})
expect("${free}" stage mall)
