# The street dice run: growth_run.cmake's play and server checks, then the
# dice the player was shown. The client draws the faces itself from the
# server's outcome, so each round's line "the dice show A B C, TOTAL on
# big|small, won|lost" must add up, and fall on the side the outcome
# names: a won big or a lost small 10 to 18, a won small or a lost big 3
# to 9. ROUNDS lists the rounds' "big, won"-style endings in order.
#   cmake ... (as growth_run.cmake) -DROUNDS=... -P gamble_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/growth_run.cmake)

string(REGEX MATCHALL "the dice show [0-9] [0-9] [0-9], [0-9]+ on (big|small), (won|lost)" shown "${log}")
string(REPLACE "," ";" rounds "${ROUNDS}")
list(LENGTH rounds want)
list(LENGTH shown got)
if(NOT got EQUAL want)
  message(FATAL_ERROR "the dice were shown ${got} times, not ${want}: ${shown}")
endif()
set(i 0)
foreach(round ${rounds})
  list(GET shown ${i} line)
  math(EXPR i "${i} + 1")
  string(REGEX MATCH "show ([0-9]) ([0-9]) ([0-9]), ([0-9]+) on (big|small), (won|lost)" _ "${line}")
  set(a ${CMAKE_MATCH_1})
  set(b ${CMAKE_MATCH_2})
  set(c ${CMAKE_MATCH_3})
  set(total ${CMAKE_MATCH_4})
  set(ending "${CMAKE_MATCH_5} ${CMAKE_MATCH_6}")
  string(REPLACE "_" " " round "${round}")
  if(NOT ending STREQUAL round)
    message(FATAL_ERROR "round ${i} ended \"${ending}\", not \"${round}\": ${line}")
  endif()
  math(EXPR sum "${a} + ${b} + ${c}")
  if(NOT sum EQUAL total OR a LESS 1 OR a GREATER 6 OR b LESS 1 OR b GREATER 6 OR c LESS 1 OR c GREATER 6)
    message(FATAL_ERROR "round ${i}: the faces do not make the total shown: ${line}")
  endif()
  if(ending STREQUAL "big won" OR ending STREQUAL "small lost")
    set(lo 10)
    set(hi 18)
  else()
    set(lo 3)
    set(hi 9)
  endif()
  if(total LESS lo OR total GREATER hi)
    message(FATAL_ERROR "round ${i}: ${total} is not ${lo} to ${hi} for ${ending}: ${line}")
  endif()
endforeach()
message(STATUS "the dice shown match the server's outcomes: ${shown}")
