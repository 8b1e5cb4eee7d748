# Runs the client with --play tests/fixtures/bag.play beside the scripted
# game server: world_peer.txt's login road continued by bag_world_peer.txt,
# on the character of tests/fixtures/char_transfer.py bag (a stack, a
# locked weapon, a suit piece and a forge stone in the bag).
# The main town HUD's bag button opens the bag, the tabs list the items,
# a touched cell opens its tips, the lock button sends request 210 with the
# item's only id and "1" and the server's 1278 shows the lock mark; with
# the warehouse opened from its town building beside the bag, a touched
# cell sends 37 from pack 0 to pack 1 and the server's 1037 moves the item
# into the warehouse; the touched warehouse cell sends it back (37 from 1
# to 0).
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DBAG_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P bag_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(bag "${BAG_PEER}" bag_peer.txt log)
expect_in_order("bag.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Button_Store"
    "play: [0-9]+ press Store/PackObject/Button_Lock"
    "play: [0-9]+ wait node Grid_StoreItem/5001/Sprite_Lock"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/build9101"
    "play: [0-9]+ wait node Grid_CangKuItem/CangKuItem_5003"
    "play: [0-9]+ press Grid_CangKuItem/CangKuItem_5003"
    "play: [0-9]+ wait node Grid_StoreItem/5003"
    "play: quit")

# The server heard one lock and then two moves, and answered each.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":210,"
    "\"dir\":\"out\",\"number\":1278,")
expect_match_count("the moves" "\"dir\":\"in\",\"number\":37," "${peer}" 2)
expect_in_order("the moves in order" FIRST "${peer}"
    "\"dir\":\"in\",\"number\":37,"
    "\"dir\":\"out\",\"number\":1037,"
    "\"dir\":\"in\",\"number\":37,"
    "\"dir\":\"out\",\"number\":1037,")
# What they asked: the stack's lock, and the suit piece from the bag (0) to
# the warehouse (1).
expect_kept_members(
    "lock_request.json|1ID|5001"
    "lock_request.json|2LK|1"
    "move_request.json|1OD|5003"
    "move_request.json|2SE|0"
    "move_request.json|3DE|1"
    "take_request.json|1OD|5003"
    "take_request.json|2SE|1"
    "take_request.json|3DE|0")
message(STATUS "tervalo --play bag.play: the bag opens from the HUD, locks an item, and the warehouse from its building stores it and gives it back")
