# `cmake --install` gives a tree that works wherever it is moved: the game
# finds its assets at ../share/zuvo/assets from its executable. A lone copy of
# the executable says where it looked and runs once given --assets.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/installed
                OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed (${rc}): ${err}")
endif()
file(RENAME ${WORK}/installed ${WORK}/moved)
set(tree ${WORK}/moved)
foreach(f bin/zuvo share/zuvo/assets/scenes/scenes.json share/zuvo/assets/fonts/DejaVuSans.ttf
          share/applications/zuvo.desktop share/icons/hicolor/256x256/apps/zuvo.png)
  if(NOT EXISTS ${tree}/${f})
    message(FATAL_ERROR "the installed tree has no ${f}")
  endif()
endforeach()
file(READ ${tree}/share/icons/hicolor/256x256/apps/zuvo.png head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the icon is not a PNG")
endif()
file(STRINGS ${tree}/share/applications/zuvo.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=zuvo")
  message(FATAL_ERROR "the desktop entry starts '${exec}', not zuvo")
endif()

execute_process(COMMAND ${tree}/bin/zuvo --headless --stage mall --seconds 3 --json --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the moved game exited with ${rc}: ${err}")
endif()
expect("${out}" stage mall)
if(NOT err MATCHES "assets from ${tree}/share/zuvo/assets")
  message(FATAL_ERROR "the moved game did not use its own assets:\n${err}")
endif()

# The executable alone: no assets next to it.
file(MAKE_DIRECTORY ${WORK}/lone)
file(COPY ${tree}/bin/zuvo DESTINATION ${WORK}/lone)
execute_process(COMMAND ${WORK}/lone/zuvo --headless --seconds 1 --data-dir ${WORK}/data-lone
                WORKING_DIRECTORY ${WORK} OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(rc EQUAL 0 OR NOT err MATCHES "no assets folder next to")
  message(FATAL_ERROR "a game without assets should say so and fail, got ${rc}:\n${err}")
endif()
execute_process(COMMAND ${WORK}/lone/zuvo --headless --seconds 1 --json --assets ${tree}/share/zuvo/assets
                        --data-dir ${WORK}/data-lone
                WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--assets should let the lone game run, got ${rc}:\n${err}")
endif()
expect("${out}" scene splash)
