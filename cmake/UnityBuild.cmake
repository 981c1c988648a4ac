# Unity builds by folder: each target's .cpp files are compiled in batches of
# at most ZUVO_UNITY_BATCH_SIZE files, and a batch never mixes two folders.
# So file-local names (an anonymous namespace, `static`, a using-directive)
# are shared with the other files of the same folder only: two .cpp files in
# one folder must not both define a file-local name, even with the same
# value. A file that cannot follow that is listed in zuvo_unity_skip() and
# compiled alone. An edit recompiles the file's whole batch;
# -DZUVO_UNITY_BUILD=OFF compiles file by file (the rule still holds for CI).
option(ZUVO_UNITY_BUILD "Compile each folder's sources in batches (faster clean builds)" ON)
set(ZUVO_UNITY_BATCH_SIZE 8 CACHE STRING "Most .cpp files per unity batch")

# zuvo_unity_skip(<file>...): compiled on their own, outside any batch.
function(zuvo_unity_skip)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# zuvo_unity_by_folder(<target>): batches the target's sources folder by folder.
function(zuvo_unity_by_folder target)
  if(NOT ZUVO_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    get_filename_component(folder ${source} DIRECTORY)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${folder}" id)
    if(NOT DEFINED count_${id})
      set(count_${id} 0)
    endif()
    math(EXPR batch "${count_${id}} / ${ZUVO_UNITY_BATCH_SIZE}")
    math(EXPR count_${id} "${count_${id}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${id}_${batch})
  endforeach()
endfunction()
