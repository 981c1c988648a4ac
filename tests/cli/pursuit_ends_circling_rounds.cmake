# Police catch a player who only ever steers one way. The game is started
# once from the title as a player would (PLAY stores the pursuers' speed);
# then every car of the basic set plays a round at the mall holding the left
# arrow key and one holding the right: each round ends by a wreck well within
# three minutes, and no police car hits the same obstacle more than three
# times in any minute (a car that keeps crashing on one planter is a mesh
# that routes it there).
#
# Needs the mall's navigation bake to keep the police off what they hit: its
# "navmesh" settings must give an agent radius of at least the police car's
# half-width. Until then the rounds are not played and the test is skipped.
set(kLongest 120)
set(kLimit 180)
set(kHitsPerMinute 3)

file(READ ${SOURCE}/assets/scenes/mall.json mall)
string(JSON radius ERROR_VARIABLE no_radius GET "${mall}" settings navmesh agentRadius)
if(no_radius OR radius LESS 0.95)
  message("SKIP: the mall's navmesh settings give no agent radius of the police half-width (0.975 m)")
  return()
endif()

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${ZUVO} --headless --data-dir ${WORK}/title --seconds 6
                        --input ${SOURCE}/tests/fixtures/input/title_play.txt
                OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "starting from the title: zuvo exited with ${rc}")
endif()

# The basic set: the first 32 rows of the vehicle catalogue.
file(READ ${SOURCE}/src/common/vehicle_catalogue.cpp catalogue)
file(READ ${SOURCE}/src/common/vehicle_catalogue.h header)
string(REGEX MATCH "kBasicSetSize = ([0-9]+)" _ "${header}")
set(basic_count ${CMAKE_MATCH_1})
string(REGEX MATCHALL "\\{\"[A-Z_ ]+\", [0-9]+, T::" rows "${catalogue}")
list(SUBLIST rows 0 ${basic_count} rows)
list(LENGTH rows count)
if(NOT count EQUAL basic_count OR count LESS 1)
  message(FATAL_ERROR "read ${count} basic-set vehicles from the catalogue, expected ${basic_count}")
endif()

set(failures "")
set(total 0)
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\\{\"([A-Z_ ]+)\".*" "\\1" car "${row}")
  foreach(side left right)
    string(REPLACE " " "_" folder "${car}_${side}")
    file(COPY ${WORK}/title/ DESTINATION ${WORK}/${folder})
    file(REMOVE ${WORK}/${folder}/zuvo.log)
    execute_process(COMMAND ${ZUVO} --headless --stage mall --vehicle ${car} --seed 1 --json --seconds ${kLimit}
                            --data-dir ${WORK}/${folder} --input ${SOURCE}/tests/fixtures/input/hold_${side}.txt
                    OUTPUT_VARIABLE out ERROR_QUIET RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${car} holding ${side}: zuvo exited with ${rc}: ${out}")
    endif()
    string(JSON time GET "${out}" time)
    math(EXPR total "${total} + 1")
    if(time GREATER kLongest)
      string(APPEND failures "\n  ${car} holding ${side}: the round lasted ${time} s")
    endif()

    # "pursuer Police_West wrecked on Planter at (-98.5, 22.0), 34.52 s"
    file(STRINGS ${WORK}/${folder}/zuvo.log hits REGEX "pursuer .* wrecked on ")
    set(keys "")
    foreach(hit IN LISTS hits)
      string(REGEX REPLACE ".*pursuer (.*) wrecked on (.*) at (\\(.*\\)), ([0-9.]+) s$" "\\1 on \\2 \\3" key "${hit}")
      # Round time in centiseconds (the line has two decimals).
      string(REGEX REPLACE ".*, ([0-9]+)\\.([0-9][0-9]) s$" "\\1\\2" at "${hit}")
      string(MAKE_C_IDENTIFIER "${key}" id)
      list(APPEND times_${id} ${at})
      list(APPEND keys ${id})
      set(name_${id} "${key}")
    endforeach()
    list(REMOVE_DUPLICATES keys)
    foreach(id IN LISTS keys)
      list(LENGTH times_${id} n)
      # Any kHitsPerMinute + 1 hits of one car on one obstacle within 60 s.
      if(n GREATER kHitsPerMinute)
        math(EXPR last "${n} - 1")
        foreach(i RANGE ${kHitsPerMinute} ${last})
          math(EXPR first "${i} - ${kHitsPerMinute}")
          list(GET times_${id} ${first} t0)
          list(GET times_${id} ${i} t1)
          math(EXPR span "${t1} - ${t0}")
          if(span LESS 6000)
            string(APPEND failures "\n  ${car} holding ${side}: ${name_${id}} hit ${n} times, 4 within a minute")
            break()
          endif()
        endforeach()
      endif()
      unset(times_${id})
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "of ${total} rounds:${failures}")
endif()
message("${total} rounds, every one ended by a wreck within ${kLongest} s")
