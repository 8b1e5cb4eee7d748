# Runs the client with --play tests/fixtures/netcut.play beside the scripted
# game server: world_peer.txt's login road continued by
# netcut_world_peer.txt, on the quest character of tests/fixtures/
# char_transfer.py (outside every building). The ferry house's travel
# button asks for the flight (124) and the server closes the connection;
# the walk into the travel volume then shows the no-network tip and sends
# no flight request.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DNETCUT_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P netcut_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
# The server cut the connection instead of answering the button's flight.
set(UNANSWERED_REQUESTS 124)
play_on_record(quest "${NETCUT_PEER}" netcut_peer.txt log DROP 124)
expect_in_order("netcut.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/fly1001"
    "play: [0-9]+ move 6 6"
    "进入碰撞mdl_fly_ferry"
    "play: [0-9]+ expect text Animation/Label 网络未连接，请检查网络"
    "play: quit")
# The button's flight is the only one the server heard.
peer_log_from(124 after)
expect_peer_frames("the flights from the travel button on" "${after}" "124;1227" "in 124")
expect_kept_members("fly_button_request.json|1FD|1001")
message(STATUS "tervalo --play netcut.play: the travel volume without a network tells the player so and asks for no flight")
