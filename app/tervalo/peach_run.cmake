# Runs the client with --play tests/fixtures/peach.play beside the scripted
# game server: world_peer.txt's login road continued by peach_world_peer.txt,
# on the peach character of tests/fixtures/town_chars.py. From the world map
# the peach carousel shows the grove (1101, passed), the brook (1102,
# unlocked) and the spring (1103, locked, next after the brook) with one
# free trip; the spring asks for the brook to be passed first, without a
# request; the brook's
# free trip is asked for at once (320 for map 1102) and granted (2339) with
# the day's trip counter at 1 (1080); the next trip asks whether to spend
# two wild berries first: No asks the server nothing, yes asks for the trip
# (320), which the server grants and flies (2339, 1076).
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DPEACH_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P peach_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(peach "${PEACH_PEER}" peach_peer.txt log)
expect_in_order("peach.play" FIRST "${log}"
    "play: [0-9]+ press WorldMap/Button_PeachMap"
    "play: [0-9]+ wait screen WorldPeachMap"
    "play: [0-9]+ expect text PeachMapItem3/Label_Name 桃源"
    "play: [0-9]+ expect text Animation/Label 需先通过桃溪"
    "play: [0-9]+ press PeachMapItem2/Button_City"
    "play: [0-9]+ wait reply 2339"
    "play: [0-9]+ expect text MessageBox/Label_MessageInfo 是否消耗2个野果进入桃源？"
    "play: [0-9]+ press MessageBox/Buttons/Button_No"
    "play: [0-9]+ press MessageBox/Buttons/Button_Yes"
    "play: [0-9]+ wait reply 1077"
    "play: quit")
# The free trip granted with the day's count; the paid one, after the yes,
# granted and flown, and the peach map's loading.
peer_log_from(320 after)
expect_peer_frames("the trips" "${after}" "320;2339;1080;1076;47;1077"
                   "in 320;out 2339;out 1080;in 320;out 2339;out 1076;in 47;out 1077")
expect_kept_members("peach_request.json|1MD|1102" "map_loaded.json|1MD|1102")
message(STATUS "tervalo --play peach.play: the peach carousel from the world map shows its three maps, asks for the brook's free trip, and flies the paid one after its question")
