# The shipped stage and menu files are the generators' output: running a generator
# again writes the same bytes, so nobody edits a generated file by hand.
file(REMOVE_RECURSE ${WORK})
foreach(generator gen_mall gen_menus gen_menu_screens gen_moon gen_arcade_vehicles gen_rallycross gen_lakeside
                  gen_forest gen_suburbia gen_highway gen_road_actors gen_desert gen_aftermath gen_cemetery
                  gen_holiday gen_props gen_square gen_launchsite gen_hockey gen_finland gen_beach gen_figures
                  gen_oldtown gen_skies gen_airport gen_trailerpark gen_arena)
  execute_process(COMMAND ${PYTHON} ${SOURCE}/scripts/${generator}.py --out ${WORK}/${generator}
                  OUTPUT_VARIABLE written RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${generator} failed (${rc}): ${err}")
  endif()
  string(STRIP "${written}" written)
  string(REPLACE "\n" ";" written "${written}")
  list(LENGTH written count)
  if(count LESS 2)
    message(FATAL_ERROR "${generator} wrote nothing")
  endif()
  foreach(rel IN LISTS written)
    file(READ ${WORK}/${generator}/${rel} fresh HEX)  # HEX: images hold NUL bytes
    if(NOT EXISTS ${SOURCE}/assets/${rel})
      message(FATAL_ERROR "${generator} writes assets/${rel}, which is not shipped")
    endif()
    file(READ ${SOURCE}/assets/${rel} shipped HEX)
    if(NOT fresh STREQUAL shipped)
      message(FATAL_ERROR "assets/${rel} differs from what ${generator} writes: run scripts/${generator}.py")
    endif()
  endforeach()
endforeach()
