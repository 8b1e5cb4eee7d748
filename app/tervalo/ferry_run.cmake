# Runs the client with --play tests/fixtures/ferry.play beside the scripted
# game server: world_peer.txt's login road continued by
# ferry_world_peer.txt, on the quest character of tests/fixtures/
# char_transfer.py (outside every building). The ferry house's travel
# button (travel point 1001 of csv/FlyMap) asks for the building flight at
# the volume's place and logs it ("OnBuildButtonClick-EnterBuildID:1001");
# the server refuses. The role walks into the volume: its entry is logged
# with the role's flags, the flight asked for at the volume's arrival place
# with the height raised from 3 to 10, and logged again; the server grants
# it. The server's log holds these in that order, each once.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DFERRY_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P ferry_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(quest "${FERRY_PEER}" ferry_peer.txt log DROP 124)
expect_in_order("ferry.play" FIRST "${log}"
    "play: [0-9]+ expect text GameMain/Panel_BuildBtn/fly1001/Label_Name 渡口"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/fly1001"
    "play: [0-9]+ move 6 6"
    "进入碰撞mdl_fly_ferry"
    "play: [0-9]+ expect node GameMain/Panel_BuildBtn/fly1001 inactive"
    "play: quit")

# From the button on: its flight and position log, the refusal; then the
# volume's entry log, its flight, the grant and the flight's log.
peer_log_from(124 after)
expect_peer_frames("the flights and position logs from the travel button on" "${after}" "124;205;1227"
                   "in 124;out 1227;in 205;in 205;in 124;out 1227;in 205")
expect_kept_members(
    "fly_button_request.json|1FD|1001" "fly_button_request.json|2PX|6" "fly_button_request.json|4PZ|6"
    "pos_button.json|1IO|OnBuildButtonClick-EnterBuildID:1001"
    "pos_enter.json|1IO|FlyColliderCtrl-OnTriggerEnter-1001-FlyStopMove:False-IsLoadingMap:False"
    "pos_enter.json|2PX|30"
    "fly_volume_request.json|1FD|1001" "fly_volume_request.json|2PX|30" "fly_volume_request.json|3PY|10"
    "fly_volume_request.json|4PZ|30"
    "pos_fly.json|1IO|FlyColliderCtrl-OnTriggerEnter-ReqFlyBuild-1001")
message(STATUS "tervalo --play ferry.play: the ferry house's travel button and the walk into its volume each ask for the flight and log the role's position")
