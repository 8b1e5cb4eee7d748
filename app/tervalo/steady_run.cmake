# Runs the client beside the scripted game server (app/gamepeer/world_peer.txt)
# to the login state, staying a while with --measure-frames: the steady
# frames of the stay's second half must allocate nothing on the main thread
# (a sanitizer build, whose allocator is its runtime's, only reports that it
# does not count); and the same in the world, with --auto-login. (The
# game's ping, every 10 s of the connection, makes its message; the second
# measured here ends seconds before the first one.)
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -P steady_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(PEER "${DIR}/peer")

# The client beside the server with the script STEADY_SCRIPT (the login
# road unless set).
function(steady_frames label required)
  if(NOT STEADY_SCRIPT)
    set(STEADY_SCRIPT "${PEER}/world_peer.txt")
  endif()
  file(REMOVE_RECURSE "${DIR}/data")
  execute_process(COMMAND "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" --script "${STEADY_SCRIPT}" -- "${TERVALO}"
                          --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}"
                          --data-dir "${DIR}/data" --cache-dir "${DIR}/cache" --rate 200 --timeout 120 --stay 2
                          --measure-frames ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${label}: tervalo exited with ${code}:\n${out}${err}")
  endif()
  if("${out}${err}" MATCHES "tervalo: steady frames: ([0-9]+) frames, allocations not counted in this build")
    message(STATUS "${label}: ${CMAKE_MATCH_1} steady frames; allocations are not counted in this build")
  elseif("${out}${err}" MATCHES "tervalo: steady frames: ([0-9]+) frames, ([0-9]+) allocations, ([0-9.]+) us a frame")
    if(CMAKE_MATCH_1 LESS 10)
      message(FATAL_ERROR "${label}: only ${CMAKE_MATCH_1} steady frames were measured:\n${out}${err}")
    endif()
    if(required AND NOT CMAKE_MATCH_2 EQUAL 0)
      message(FATAL_ERROR "${label}: ${CMAKE_MATCH_2} allocations in ${CMAKE_MATCH_1} steady frames:\n${out}${err}")
    endif()
    message(STATUS "${label}: ${CMAKE_MATCH_1} steady frames, ${CMAKE_MATCH_2} allocations, ${CMAKE_MATCH_3} us a frame")
  else()
    message(FATAL_ERROR "${label}: no steady-frame report:\n${out}${err}")
  endif()
endfunction()

fresh_peer_folder()
steady_frames("the login state" TRUE --until-state login)
# Waiting for each frame by spinning keeps the rate and its frames the same.
steady_frames("the login state, waiting by spinning" TRUE --until-state login --spin-wait)
steady_frames("the world" TRUE --auto-login --until-state enter-world)

# A map reached by a play on a character of its own: the login road, then
# the map's requests (the pets character's road as pets_run.cmake makes it).
function(steady_on_map label required record requests play)
  record_peer_folder(${record})
  file(READ "${PEER_SCRIPT}" road)
  if(record STREQUAL "pets")
    string(REPLACE "world_1002.frames" "pets_1002.frames" road "${road}")
    string(REGEX REPLACE "\non 339 copy [^\n]*" "" road "${road}")
  endif()
  file(READ "${requests}" more)
  file(WRITE "${PEER}/map_peer.txt" "${road}\n${more}")
  set(STEADY_SCRIPT "${PEER}/map_peer.txt")
  steady_frames("${label}" ${required} --play "${FIXTURES}/${play}")
endfunction()

steady_on_map("the woods" TRUE fight "${CMAKE_CURRENT_LIST_DIR}/../gamepeer/woods_world_peer.txt" steady_woods.play)
# Reported, not bound: the pets character's following pet, standing, takes
# its stand state again (a new state object) a few times a second.
steady_on_map("the pet map" FALSE pets "${CMAKE_CURRENT_LIST_DIR}/../gamepeer/pets_world_peer.txt"
              steady_pet_map.play)
