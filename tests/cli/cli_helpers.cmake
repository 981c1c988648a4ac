# Shared pieces of the command-line tests.

# Runs the executable with the given arguments and puts what it printed on
# stdout in `out_var`; a non-zero exit fails the test.
function(zuvo_run out_var)
  execute_process(COMMAND ${ZUVO} ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zuvo ${ARGN} exited with ${rc}: ${out}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# As zuvo_run, also keeping what it logged on stderr in `log_var`.
function(zuvo_run_logged out_var log_var)
  execute_process(COMMAND ${ZUVO} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE log RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zuvo ${ARGN} exited with ${rc}: ${out}\n${log}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${log_var} "${log}" PARENT_SCOPE)
endfunction()

# Fails the test unless the JSON object's `key` reads `expected`.
function(expect json key expected)
  string(JSON value GET "${json}" ${key})
  if(NOT value STREQUAL "${expected}")
    message(FATAL_ERROR "expected ${key} = ${expected}, got ${value} in ${json}")
  endif()
endfunction()

# Fails the test unless two runs printed the same; otherwise puts the rounds
# the first printed (one JSON object a line) in `out_var` as a list and
# checks there are `count` of them.
function(same_rounds first second count out_var)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "the same seed played differently:\n${first}\n---\n${second}")
  endif()
  string(STRIP "${first}" text)
  string(REPLACE "\n" ";" rounds "${text}")
  list(LENGTH rounds n)
  if(NOT n EQUAL count)
    message(FATAL_ERROR "expected ${count} rounds, got ${n}:\n${text}")
  endif()
  set(${out_var} "${rounds}" PARENT_SCOPE)
endfunction()
