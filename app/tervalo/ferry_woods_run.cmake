# Runs the client with --play tests/fixtures/ferry_woods.play beside the
# scripted game server: world_peer.txt's login road continued by
# ferry_world_peer.txt (the walk into the ferry house granted) and
# formation_world_peer.txt (the woods' road and the bandit chief's fight),
# on the formation character of tests/fixtures/char_transfer.py. The role
# walks into the ferry house (124, 1227), flies from inside it to the woods
# (46): the server takes it out of the building on the flight (1275 with
# building 0), so the woods' bandit camp holds its chief and the touch
# starts the fight (201, 1266).
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DFERRY_PEER=... -DFORMATION_PEER=... -DCHAR_TRANSFER=... -DPLAY=...
#         -P ferry_woods_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
record_peer_folder(formation)
road_without(road 124)
file(READ "${FERRY_PEER}" ferry)
file(READ "${FORMATION_PEER}" woods)
file(WRITE "${PEER}/ferry_woods_peer.txt" "${road}\n${ferry}\n${woods}")
play_beside_peer("${PEER}/ferry_woods_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}")
if(log MATCHES "\\[error\\]")
  message(FATAL_ERROR "ferry_woods.play logged an error:\n${log}")
endif()
expect_in_order("ferry_woods.play" FIRST "${log}"
    "MainRole: EnterMainCity"
    "play: [0-9]+ move 6 6"
    "进入碰撞mdl_fly_ferry"
    "play: [0-9]+ expect node GameMain/Panel_BuildBtn/fly1001 inactive"
    "play: [0-9]+ wait reply 1076"
    "play: [0-9]+ the main role touches 山贼 from"
    "play: [0-9]+ wait reply 1266"
    "play: quit")

# From the walk on: the flight into the ferry house granted, then the flight
# to the woods, on which the server takes the role out of the building
# before it grants it, the woods' map loaded and the fight started.
peer_log_from(124 after)
expect_peer_frames("the flights and the fight from the ferry house on" "${after}" "124;1227;46;1275;1076;47;201;1266"
                   "in 124;out 1227;in 46;out 1275;out 1076;in 47;in 201;out 1266")
expect_kept_members("fly_volume_request.json|1FD|1001" "fly.json|1MD|3001")
message(STATUS "tervalo --play ferry_woods.play: from inside the ferry house the flight to the woods leaves the building, and the bandit chief's fight starts")
