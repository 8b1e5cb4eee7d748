# Runs the client beside the scripted game server (app/gamepeer/world_peer.txt)
# to the login state, staying a while with --measure-frames: the steady
# frames of the stay's second half must allocate nothing on the main thread
# (a sanitizer build, whose allocator is its runtime's, only reports that it
# does not count); and the same in the world, with --auto-login, and on the
# maps a play reaches the player's way: the woods, the pet map, the wine house's
# map, the treasure house (once with its ticker's refill) and a fight. The
# game's ping goes every 10 s of the connection, the first as it opens: the
# login state and the world are measured once more over a 22-s stay, whose
# second half (11 s from 11 s after the state was reached) holds the ping
# 20 s into the connection, which must allocate nothing either (one kept
# message, stamped anew for each send).
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -DFIXTURES=... -DBODIES=... -P steady_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(PEER "${DIR}/peer")

# The client beside the server with the script STEADY_SCRIPT (the login
# road unless set), staying STEADY_STAY seconds (2 unless set).
function(steady_frames label required)
  if(NOT STEADY_SCRIPT)
    set(STEADY_SCRIPT "${PEER}/world_peer.txt")
  endif()
  if(NOT STEADY_STAY)
    set(STEADY_STAY 2)
  endif()
  file(REMOVE_RECURSE "${DIR}/data")
  run_checked_client(code out "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" --script "${STEADY_SCRIPT}" -- "${TERVALO}"
                          --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}"
                          --data-dir "${DIR}/data" --cache-dir "${DIR}/cache" --rate 200 --timeout 120 --stay ${STEADY_STAY}
                          --measure-frames ${ARGN})
  set(err "")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${label}: tervalo exited with ${code}:\n${out}${err}")
  endif()
  if("${out}${err}" MATCHES "tervalo: steady frames: ([0-9]+) frames, allocations not counted in this build")
    message(STATUS "${label}: ${CMAKE_MATCH_1} steady frames; allocations are not counted in this build")
  elseif("${out}${err}" MATCHES "tervalo: steady frames: ([0-9]+) frames, ([0-9]+) allocations, ([0-9.]+) us a frame, median ([0-9.]+) us")
    if(CMAKE_MATCH_1 LESS 10)
      message(FATAL_ERROR "${label}: only ${CMAKE_MATCH_1} steady frames were measured:\n${out}${err}")
    endif()
    if(required AND NOT CMAKE_MATCH_2 EQUAL 0)
      message(FATAL_ERROR "${label}: ${CMAKE_MATCH_2} allocations in ${CMAKE_MATCH_1} steady frames:\n${out}${err}")
    endif()
    message(STATUS "${label}: ${CMAKE_MATCH_1} steady frames, ${CMAKE_MATCH_2} allocations, ${CMAKE_MATCH_3} us a frame, median ${CMAKE_MATCH_4} us")
  else()
    message(FATAL_ERROR "${label}: no steady-frame report:\n${out}${err}")
  endif()
endfunction()

fresh_peer_folder()
steady_frames("the login state" TRUE --until-state login)
# Waiting for each frame by spinning keeps the rate and its frames the same.
steady_frames("the login state, waiting by spinning" TRUE --until-state login --spin-wait)
# So does emptying the caches before each measured frame.
steady_frames("the login state, the caches emptied before each frame" TRUE --until-state login --cold-frames)
steady_frames("the world" TRUE --auto-login --until-state enter-world)
set(STEADY_STAY 22)
steady_frames("the login state, across a ping" TRUE --until-state login)
steady_frames("the world, across a ping" TRUE --auto-login --until-state enter-world)
unset(STEADY_STAY)

# A map reached by a play on a character of its own: the login road, then
# the map's requests (the pets character's road as pets_run.cmake makes it;
# the wine house's refresh records as wine_run.cmake writes them).
function(steady_on_map label required record requests play)
  record_peer_folder(${record})
  file(READ "${PEER_SCRIPT}" road)
  if(record STREQUAL "pets")
    string(REPLACE "world_1002.frames" "pets_1002.frames" road "${road}")
    string(REGEX REPLACE "\non 339 copy [^\n]*" "" road "${road}")
  elseif(record STREQUAL "wine")
    write_body_frames(0 "wine_refresh|wine_refresh.frames")
  endif()
  file(READ "${requests}" more)
  file(WRITE "${PEER}/map_peer.txt" "${road}\n${more}")
  set(STEADY_SCRIPT "${PEER}/map_peer.txt")
  steady_frames("${label}" ${required} --play "${FIXTURES}/${play}" ${ARGN})
endfunction()

set(SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/../gamepeer")
steady_on_map("the woods" TRUE fight "${SCRIPTS}/woods_world_peer.txt" steady_woods.play)
# The town's cached models are let go one a frame 10 s after the flight out
# of it: a 14-s stay in the woods measures its last 7 s, which hold them
# (each entity's callbacks forgotten, its resource moved to the unload map,
# the NPCs' first idle states).
set(STEADY_STAY 14)
steady_on_map("the woods, as the town's cached models are let go" TRUE fight "${SCRIPTS}/woods_world_peer.txt"
              steady_woods.play)
unset(STEADY_STAY)
# The pet told to stand every half second takes its stand state again.
steady_on_map("the pet map" TRUE pets "${SCRIPTS}/pets_world_peer.txt" steady_pet_map.play)
# A building's own map: the wine house.
steady_on_map("the wine house" TRUE wine "${SCRIPTS}/wine_world_peer.txt" steady_wine.play)
# The treasure house's ticker of other players' finds turns every 3 s: the
# stay is 7 s, so that the 3.5 s measured hold a turn of the ticker (new
# lines laid out, slots shown and hidden) and end before the next ping.
set(STEADY_STAY 7)
steady_on_map("the treasure house" TRUE bag "${SCRIPTS}/thouse_world_peer.txt" steady_thouse.play)
# Its refill: a second play waits in the treasure house for a turn of
# three lines that starts within 3 s of a ping's answer; the 2.5 s measured
# of a 5-s stay then hold, 3 s after that turn's start, the turn of two whose
# start refills the waiting lines (five written over kept strings from a new
# bulletin of kept records) and end before the next ping.
set(STEADY_STAY 5)
steady_on_map("the treasure house, its ticker's refill" TRUE bag "${SCRIPTS}/thouse_world_peer.txt"
              steady_thouse.play --play "${FIXTURES}/steady_thouse_refill.play")
unset(STEADY_STAY)
# A fight's blows: its states, hit lists, records and damage-number
# displays are made as the fighters arrive and taken again blow after blow.
steady_on_map("a fight" TRUE formation "${SCRIPTS}/formation_world_peer.txt" steady_fight.play)
