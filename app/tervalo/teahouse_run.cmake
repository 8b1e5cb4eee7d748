# Runs the client with --play tests/fixtures/teahouse.play beside the scripted
# game server: world_peer.txt's login road continued by teahouse_world_peer.txt,
# on the visit character of tests/fixtures/town_chars.py. The tea house
# (building 1001 of csv/Build, a visit-item building) shows its button once
# the visit items are open; it opens the visit screen, whose wild berries
# are given from the bag (307 with the food's place 0 and the berries' only
# id 8301); the server takes them (2321) and the berries are refused a
# second time. The server's log holds the gift and its answer once.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DTEAHOUSE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P teahouse_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(visit "${TEAHOUSE_PEER}" teahouse_peer.txt log)
expect_in_order("teahouse.play" FIRST "${log}"
    "play: [0-9]+ expect text GameMain/Panel_BuildBtn/build1001/Label_Name 茶馆"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/build1001"
    "play: [0-9]+ wait screen NpcVisitItem"
    "play: [0-9]+ press Panel_SelVisitItem/Button_Select"
    "play: [0-9]+ wait reply 2321"
    "play: [0-9]+ expect text Animation/Label 这份食材已经送到了"
    "play: quit")
peer_log_from(307 after)
expect_in_order("the gift" ONCE "${after}"
    "\"dir\":\"in\",\"number\":307,"
    "\"dir\":\"out\",\"number\":2321,")
expect_kept_members("visit_item_request.json|1IX|0" "visit_item_request.json|2OD|8301")
message(STATUS "tervalo --play teahouse.play: the tea house's visit takes the berries from the bag and refuses them a second time")
