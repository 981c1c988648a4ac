# Replays through the executable: a scripted round, a boot into the title
# screen (where the window's scene flow runs) and the data folder's
# last_round.replay all play back with every digest equal; two different
# runs are told apart at a frame; a missing, empty, cut or foreign replay
# and a replay with options of its own are refused with exit code 2.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(weave ${CMAKE_CURRENT_LIST_DIR}/../fixtures/input/mall_weave_keys.txt)

# Plays `file` back; fails unless every digest matched.
function(expect_replay_matches file)
  zuvo_run(out --headless --replay ${file} --data-dir ${WORK}/replay-data)
  if(NOT out MATCHES "replay matches its recording: [1-9][0-9]* digests")
    message(FATAL_ERROR "replaying ${file} did not match:\n${out}")
  endif()
endfunction()

zuvo_run(round --headless --stage mall --seconds 6 --input ${weave} --json --data-dir ${WORK}/weave
               --record ${WORK}/weave.replay)
expect_replay_matches(${WORK}/weave.replay)
expect_replay_matches(${WORK}/weave/last_round.replay)
zuvo_run(boot --headless --seconds 4.5 --data-dir ${WORK}/boot --record ${WORK}/boot.replay)
expect_replay_matches(${WORK}/boot.replay)

# Another seed plays another round: the first digest apart is reported.
zuvo_run(other --headless --stage mall --seconds 6 --input ${weave} --seed 9 --data-dir ${WORK}/other
               --record ${WORK}/other.replay)
execute_process(COMMAND ${ZUVO} --compare-replays ${WORK}/weave.replay ${WORK}/other.replay
                OUTPUT_VARIABLE compared RESULT_VARIABLE rc)
if(NOT rc EQUAL 4 OR NOT compared MATCHES "^replays differ at frame [0-9]+ \\([0-9.]+ s\\): ")
  message(FATAL_ERROR "two seeds should differ with exit 4, got ${rc}: ${compared}")
endif()

# Broken files: a clear error naming the file, exit 2, never a crash.
file(WRITE ${WORK}/empty.replay "")
file(WRITE ${WORK}/text.replay "0.0 key_down right\n")
execute_process(COMMAND head -c 200 ${WORK}/weave.replay OUTPUT_FILE ${WORK}/cut.replay)
file(COPY ${WORK}/weave/settings.db DESTINATION ${WORK}/foreign)
foreach(bad missing.replay empty.replay text.replay cut.replay foreign/settings.db)
  execute_process(COMMAND ${ZUVO} --headless --replay ${WORK}/${bad} --data-dir ${WORK}/replay-data
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "cannot replay '[^']*${bad}': ")
    message(FATAL_ERROR "replaying ${bad} should fail with 2 and say why, got ${rc}: ${err}")
  endif()
endforeach()

# The recording says how the run starts and what steers it.
foreach(bad "--replay" "--record" "--replay;${WORK}/weave.replay;--stage;mall"
            "--replay;${WORK}/weave.replay;--autopilot" "--replay;${WORK}/weave.replay;--input;${weave}"
            "--replay;${WORK}/weave.replay;--seed;4" "--replay;${WORK}/weave.replay;--record;${WORK}/again.replay"
            "--replay;${WORK}/weave.replay;--seconds;2" "--compare-replays;${WORK}/weave.replay")
  execute_process(COMMAND ${ZUVO} --headless ${bad} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "'${bad}' should exit with 2, got ${rc}")
  endif()
endforeach()
