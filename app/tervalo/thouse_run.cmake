# Runs the client with --play tests/fixtures/thouse.play beside the scripted
# game server: world_peer.txt's login road continued by
# thouse_world_peer.txt, on the bag character of
# tests/fixtures/char_transfer.py (room in the bag for the treasures). The
# town HUD's treasure button flies to the treasure house's map 9001; its
# state shows the dig screen, which asks for the record (333 operation 0).
# A dig (operation 1), the boxes opened (operation 2, answered by 1502 and
# the finds of 1503), the treasures exchanged (operation 5) and the ranking
# (operation 8, answered by 1504) go to the server in that order, each once;
# the return button flies back to the town.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DTHOUSE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P thouse_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(bag "${THOUSE_PEER}" thouse_peer.txt log)
expect_in_order("thouse.play" FIRST "${log}"
    "MainRole: EnterMainCity"
    "play: [0-9]+ press Button_Treasure"
    "play: [0-9]+ wait state eTreasureHouse"
    "play: [0-9]+ press MainTreasure/Button_One"
    "play: [0-9]+ press MainTreasure/ScrollView_Box/Grid_Box/1"
    "play: [0-9]+ expect text TreasureBoxTips/Label_Rate 41.67%"
    "play: [0-9]+ expect text TreasureBoxTips/Label_Rate 33.33%"
    "play: [0-9]+ press MainTreasure/Button_OpenBox"
    "play: [0-9]+ press TreasureBox/Button_OK"
    "play: [0-9]+ press TreasureBag/Button_Exchange"
    "play: [0-9]+ press MainTreasure/Button_Sort"
    "play: [0-9]+ press MainTreasure/Button_Score"
    "play: [0-9]+ press MainTreasure/Button_Return"
    "play: quit")
# The treasure house's own scene loads after the press, and the town's
# again after the return.
text_from(house "${log}" "press Button_Treasure" "the treasure button was never pressed")
expect_in_order("the flight there" FIRST "${house}"
    "mdl_scene-001地图加载完成"
    "play: [0-9]+ wait state eTreasureHouse")
text_from(back "${house}" "press MainTreasure/Button_Return" "the return button was never pressed")
expect_in_order("the flight back" FIRST "${back}"
    "mdl_scene-001地图加载完成"
    "play: [0-9]+ quit")
# Nothing on the road logs an error: the boxes have their model, the
# scene its configuration, every text its row.
string(FIND "${log}" "[error]" failed)
if(NOT failed EQUAL -1)
  message(FATAL_ERROR "the treasure house's road logged an error:\n${log}")
endif()

# From the first treasure-house request on: each operation and its answers
# once, in the player's order (the finds of an opening before the record
# that empties the boxes), then the return and the flight home.
peer_log_from(333 after)
set(in "\"dir\":\"in\",\"number\":")
set(out "\"dir\":\"out\",\"number\":")
expect_in_order("the requests from the treasure house's entry on" FIRST "${after}"
    "${in}333," "${out}1502," "${in}333," "${out}1502," "${in}333," "${out}1503," "${out}1502,"
    "${in}333," "${out}1502," "${in}333," "${out}1504," "${in}333," "${out}1502,"
    "${in}53," "${out}1084," "${in}46,")
expect_match_count("treasure-house requests" "${in}333," "${after}" 6)
expect_match_count("treasure-house records" "${out}1502," "${after}" 5)
expect_kept_members("fly.json|1MD|9001" "enter.json|2VE|0" "dig.json|2VE|1" "open.json|2VE|0" "exchange.json|1OE|5"
                    "exchange.json|2VE|0" "rank.json|1OE|8" "buy.json|1OE|3" "buy.json|2VE|1")
message(STATUS "tervalo --play thouse.play: the treasure house's dig, boxes, bag and ranking beside the server")
