# --input with a folder or an endless file is refused with exit code 2 and a
# reason, before anything plays.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/a-folder)
foreach(case "${WORK}/a-folder|is a folder" "/dev/zero|is larger than 1048576 bytes")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 path)
  list(GET parts 1 reason)
  execute_process(COMMAND ${ZUVO} --headless --seconds 1 --data-dir ${WORK}/data --input ${path}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "--input ${path}: expected exit code 2, got ${rc}: ${out}${err}")
  endif()
  if(NOT err MATCHES "${reason}")
    message(FATAL_ERROR "--input ${path}: expected \"${reason}\" in: ${err}")
  endif()
endforeach()
