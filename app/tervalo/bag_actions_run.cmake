# Runs the client with --play tests/fixtures/bag_actions.play beside the
# scripted game server: world_peer.txt's login road continued by
# bag_actions_world_peer.txt, on the character of
# tests/fixtures/char_transfer.py bagacts (two unlearnt cooking recipes,
# the newcomer's pouch, golden pills, a rattle and a locked blade). From
# the HUD's bag, the item tips' use button learns both recipes and opens
# the pouch (request 98 with the item's only id and no hero), the sell
# button sells the pills (34 with the whole stack) and throws the rattle
# away after its question (97), and refuses the locked blade's sale with
# its tip, sending nothing.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DBAG_ACTIONS_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P bag_actions_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(bagacts "${BAG_ACTIONS_PEER}" bag_actions_peer.txt log)
expect_in_order("bag_actions.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Button_Store"
    "play: [0-9]+ press Grid_StoreItem/7501"
    "play: [0-9]+ press Grid_StoreItem/7503"
    "play: [0-9]+ press Grid_StoreItem/7504"
    "play: [0-9]+ press MessageBox/Buttons/Button_Yes"
    "play: [0-9]+ press Grid_StoreItem/7506"
    "play: [0-9]+ expect text Animation/Label 已锁定的物品不能出售"
    "play: quit")
expect_no_error("bag_actions.play" "${log}")

# The server heard two recipes' and the pouch's uses, the sale and the
# destroy, answered each, and heard nothing for the locked blade.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" FIRST "${peer}"
    "\"dir\":\"in\",\"number\":98,"
    "\"dir\":\"out\",\"number\":1035,"
    "\"dir\":\"in\",\"number\":98,"
    "\"dir\":\"out\",\"number\":1035,"
    "\"dir\":\"in\",\"number\":98,"
    "\"dir\":\"out\",\"number\":1035,"
    "\"dir\":\"in\",\"number\":34,"
    "\"dir\":\"out\",\"number\":1034,"
    "\"dir\":\"in\",\"number\":97,"
    "\"dir\":\"out\",\"number\":1194,")
expect_match_count("the item actions" "\"dir\":\"in\",\"number\":(34|97|98)," "${peer}" 5)
expect_kept_members(
    "recipe_use.json|1ID|7501" "recipe_use.json|2HD|0"
    "pouch_use.json|1ID|7503"
    "sell_request.json|1OD|7504" "sell_request.json|2ST|4"
    "destroy_request.json|1OD|7505")
message(STATUS "tervalo --play bag_actions.play: recipes learnt and the pouch opened from the bag, pills sold, a rattle thrown away, the locked blade's sale refused")
