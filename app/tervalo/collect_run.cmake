# Runs the client with --play tests/fixtures/collect.play beside the
# scripted game server: world_peer.txt's login road continued by
# collect_world_peer.txt, on the character of tests/fixtures/char_transfer.py
# quest (in the town, outside every building). The herbalist stands on his map point in the town; his ask screen
# offers the timed operation, which opens the collect window and sends its
# start (99); the server's start reply (1197) runs the window's progress,
# whose end sends the result request (99 with the drop) and closes the
# window, and the server's item (1047) shows in the bag.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCOLLECT_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P collect_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(quest "${COLLECT_PEER}" collect_peer.txt log)
expect_in_order("collect.play" FIRST "${log}"
    "play: [0-9]+ touch 李药农"
    "play: [0-9]+ press NpcAsk/ScrollView_Ask/Grid_Ask/502"
    "play: [0-9]+ wait screen Collect"
    "play: [0-9]+ wait node Collect/CaiJiSliderInfo"
    "play: [0-9]+ wait reply 1047"
    "play: [0-9]+ expect text Grid_StoreItem/7401/Label_Count 2"
    "play: quit")

# The server heard the start and the result, each answered: the start's
# reply before the item the result brings.
file(READ "${PEER}/peer.jsonl" peer)
expect_match_count("the requests" "\"dir\":\"in\",\"number\":99," "${peer}" 2)
expect_match_count("the replies" "\"dir\":\"out\",\"number\":1197," "${peer}" 2)
expect_match_count("the items" "\"dir\":\"out\",\"number\":1047," "${peer}" 1)
expect_in_order("the requests" FIRST "${peer}"
    "\"dir\":\"in\",\"number\":99,"
    "\"dir\":\"out\",\"number\":1197,"
    "\"dir\":\"out\",\"number\":1047,")
# The result asked for operation 502 of the NPC-operation kind, with its drop.
expect_kept_members(
    "collect_request.json|1LE|6"
    "collect_request.json|2LD|502"
    "collect_request.json|3ST|0"
    "collect_request.json|6HD|1")
message(STATUS "tervalo --play collect.play: the herbalist's timed operation runs in the collect window and its result lands in the bag")
