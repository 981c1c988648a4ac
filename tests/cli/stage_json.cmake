# What a stage round's JSON says about how it ended and what drove: the
# round cap ("capped") and the vehicle actually driven when the chosen one
# has no template.
include(${CMAKE_CURRENT_LIST_DIR}/cli_helpers.cmake)
file(REMOVE_RECURSE ${WORK})

function(round out_var)
  zuvo_run(out --headless --stage mall --json --data-dir ${WORK} ${ARGN})
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The cap ends a round the driver keeps alive, as a wreck would, and says so.
round(capped --autopilot --max-round-seconds 3)
expect("${capped}" capped ON)
string(JSON t GET "${capped}" time)
if(t LESS 3 OR t GREATER 3.1)
  message(FATAL_ERROR "the cap of 3 s ended the round at ${t} s: ${capped}")
endif()

# A round that ends in a wreck before the cap is not capped.
round(wrecked --max-round-seconds 60)
expect("${wrecked}" capped OFF)

# "DUMMY" is played on foot with its own template.
round(on_foot --vehicle DUMMY --seconds 1)
expect("${on_foot}" vehicle DUMMY)
round(own --vehicle MUSCLE --seconds 1)
expect("${own}" vehicle MUSCLE)

# Headless rounds carry no drawing figures.
string(JSON drawn ERROR_VARIABLE none GET "${own}" draw_calls)
if(NOT none)
  message(FATAL_ERROR "a headless round reported draw_calls: ${own}")
endif()
