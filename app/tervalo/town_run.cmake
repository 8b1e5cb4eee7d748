# Runs the client with --auto-login up to the town beside the scripted game
# server (app/gamepeer/world_peer.txt) on a fresh data folder: world entry in
# the main city, then the server's element reply to the map-loaded request
# handled, both elements recorded on the town's map. The server saw request
# 47 once, after the flight (46), naming the town's map and the role's
# position.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -P town_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
fresh_peer_folder()

run_checked_client(code out "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" --script "${PEER}/world_peer.txt"
                        --log "${PEER}/peer.jsonl" -- "${TERVALO}"
                        --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}" --data-dir "${DATA}"
                        --cache-dir "${DIR}/cache" --rate 200 --timeout 60 --auto-login --until-state town)
set(err "")
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "tervalo --until-state town exited with ${code}:\n${log}")
endif()
expect_in_order("the run to the town" ONCE "${log}"
    "MainRole: EnterMainCity"
    "tervalo: the main role stands in scene 1"
    "tervalo: the town's map 1 holds 2 elements of the server"
    "tervalo: summary: state eGame,")
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":46,"
    "\"dir\":\"in\",\"number\":47,"
    "\"dir\":\"out\",\"number\":1077,")
string(REGEX MATCHALL "\"dir\":\"in\",\"number\":47," loaded "${peer}")
list(LENGTH loaded count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "request 47 went out ${count} times:\n${peer}")
endif()
file(READ "${PEER}/map_loaded.json" body)
string(JSON map GET "${body}" "1MD")
string(JSON x GET "${body}" "2PX")
string(JSON z GET "${body}" "4PZ")
if(NOT map STREQUAL "1" OR x STREQUAL "" OR z STREQUAL "")
  message(FATAL_ERROR "request 47 does not name the town and a position: ${body}")
endif()
message(STATUS "tervalo --until-state town: the town's elements arrive with the map-loaded reply")
