# Runs the client with --play tests/fixtures/tower.play beside the scripted
# game server: world_peer.txt's login road continued by
# tower_world_peer.txt, on the tower character of
# tests/fixtures/char_transfer.py tower (the main hero armed and alone in
# the formation on place 5, the woods of the tower's area fully explored).
# The town's tower building (building 5) opens the tower screen; its
# challenge starts the speedy fight of layer 1: the fight start names the
# layer's difficulty row 320 and guard 120 as a speedy fight (NPC type 4),
# the fight map 2 loads in the fight state with the hero on its place 5 and
# the guard on the rivals' place 15, and once both models stand the fight
# clock runs; the layer's limit ends it lost and the defeat screen asks to
# return to the main city; back there, the main city's state switch shows
# the tower screen again.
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
    "play: [0-9]+ wait reply 1084"
    "CloseDoneBattle"
    "play: [0-9]+ wait screen PaTa timeout=30"
    "play: quit")
# The defeat screen's end brings the role back to the town's scene before
# the tower shows again.
text_from(back "${log}" "CloseDoneBattle" "the defeat screen never closed")
expect_in_order("after the defeat" FIRST "${back}"
    "mdl_scene-001地图加载完成"
    "play: [0-9]+ wait screen PaTa timeout=30")

# After the challenge: the fight start and its two answers, then the return
# to the main city and its answer, each once.
peer_log_from(201 after)
expect_in_order("the requests after the challenge" ONCE "${after}"
    "\"dir\":\"in\",\"number\":201,"
    "\"dir\":\"out\",\"number\":1266,"
    "\"dir\":\"out\",\"number\":1304,"
    "\"dir\":\"in\",\"number\":53,"
    "\"dir\":\"out\",\"number\":1084,")
# No win was reported: the fight was lost.
string(FIND "${after}" "\"dir\":\"in\",\"number\":74," won)
if(NOT won EQUAL -1)
  message(FATAL_ERROR "a lost tower fight reported a win (74):\n${after}")
endif()
expect_kept_members("start_fight.json|1ED|0" "start_fight.json|2HV|320" "start_fight.json|3MD|120"
                    "start_fight.json|5NE|4" "return_city.json|1DE|1")
message(STATUS "tervalo --play tower.play: the tower's building opens layer 1, its challenge fights on the fight map until the layer's clock ends it, and back in the town the tower shows again")
