# Runs the client with --play tests/fixtures/tower.play beside the scripted
# game server: world_peer.txt's login road continued by
# tower_world_peer.txt, on the tower character of
# tests/fixtures/char_transfer.py tower (the main hero armed and alone in
# the formation on place 5, the woods of the tower's area fully explored).
# The town's tower building (building 5) opens the tower screen; its
# challenge starts the speedy fight of layer 1: the fight start names the
# layer's difficulty row 320 and guard 120 as a speedy fight (NPC type 4),
# the fight map 2 loads in the fight state with the hero on its place 5 and
# the guard on the rivals' place 15, and the hero fells the guard on screen.
# The won fight is verified (235) and its result asked for (45) with the
# fight key of the grant; the server's result (1050) reports the win to the
# tower, which sends the layer fought (74, "1LR" 1) and takes the server's
# 1130 result 0. The result screen shows the victory; when its show ends
# the role is back in the main city, whose state switch shows the tower
# screen again.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DTOWER_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P tower_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(tower "${TOWER_PEER}" tower_peer.txt log)
expect_in_order("tower.play" FIRST "${log}"
    "MainRole: EnterMainCity"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/build5"
    "play: [0-9]+ press PaTa/Button_Challenge"
    "play: [0-9]+ wait reply 1266"
    "mdl_scene-002地图加载完成"
    "play: [0-9]+ wait reply 1050"
    "play: [0-9]+ wait reply 1130"
    "CloseDoneBattle"
    "play: [0-9]+ wait screen PaTa timeout=30"
    "play: quit")
# The result screen's end brings the role back to the town's scene before
# the tower shows again.
text_from(back "${log}" "CloseDoneBattle" "the result screen never closed")
expect_in_order("after the result screen" FIRST "${back}"
    "mdl_scene-001地图加载完成"
    "play: [0-9]+ wait screen PaTa timeout=30")

# After the challenge: the fight start and its two answers, the
# verification, the result request and its answer, then the won layer and
# its answer, each once.
peer_log_from(201 after)
expect_in_order("the requests after the challenge" ONCE "${after}"
    "\"dir\":\"in\",\"number\":201,"
    "\"dir\":\"out\",\"number\":1304,"
    "\"dir\":\"out\",\"number\":1266,"
    "\"dir\":\"in\",\"number\":235,"
    "\"dir\":\"in\",\"number\":45,"
    "\"dir\":\"out\",\"number\":1050,"
    "\"dir\":\"in\",\"number\":74,"
    "\"dir\":\"out\",\"number\":1130,")
# A won fight in the town needs no return request.
string(FIND "${after}" "\"dir\":\"in\",\"number\":53," returned)
if(NOT returned EQUAL -1)
  message(FATAL_ERROR "a won tower fight asked to return to the main city (53):\n${after}")
endif()
# The start names the layer's row and guard as a speedy fight; the result
# request carries the grant's key, the guard and the row; the win names the
# layer fought.
expect_kept_members("start_fight.json|1ED|0" "start_fight.json|2HV|320" "start_fight.json|3MD|120"
                    "start_fight.json|5NE|4"
                    "result_request.json|8KY|7501" "result_request.json|3MS|[ 120 ]"
                    "result_request.json|5DF|320"
                    "pata_win.json|1LR|1")
message(STATUS "tervalo --play tower.play: the tower's building opens layer 1, its challenge is won on the fight map and reported with 74, and back in the town the tower shows again")
