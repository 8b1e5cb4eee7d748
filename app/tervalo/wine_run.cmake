# Runs the client with --play tests/fixtures/wine.play beside the scripted
# game server: world_peer.txt's login road continued by
# wine_world_peer.txt, on the wine-house character of
# tests/fixtures/char_transfer.py (the tavern's four heroes). The town's
# wine-house building flies to the wine house's map 9002; its seats show
# the tavern's heroes, and the wine-house screen its prices. The refresh
# (32), the hire of the third seat's hero for money (33), the return (53)
# and the night at the inn (126) go to the server in that order, each once.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DWINE_PEER=... -DCHAR_TRANSFER=... -DBODIES=... -DPLAY=... -P wine_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
record_peer_folder(wine)
write_body_frames(0 "wine_refresh|wine_refresh.frames")
file(READ "${PEER_SCRIPT}" road)
file(READ "${WINE_PEER}" more)
file(WRITE "${PEER}/wine_peer.txt" "${road}\n${more}")
play_beside_peer("${PEER}/wine_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}")
expect_in_order("wine.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/build9001"
    "mdl_scene-001地图加载完成"
    "play: [0-9]+ wait screen WineHouseScene"
    "play: [0-9]+ press WineHouseScene/Button_MoneyRefeash"
    "play: [0-9]+ press HeroCommon/HeroRecruit/Button_Recruit"
    "play: [0-9]+ press WineHouseScene/Button_ReturnCity"
    "mdl_scene-001地图加载完成"
    "play: [0-9]+ touch 店小二"
    "play: [0-9]+ wait screen Sleep"
    "play: quit")
# Nothing on the road logs an error: the seats have their models, the
# refresh's records unpack whole, every text has its row.
string(FIND "${log}" "[error]" failed)
if(NOT failed EQUAL -1)
  message(FATAL_ERROR "the wine house's road logged an error:\n${log}")
endif()

# From the flight to the wine house on: the refresh and its records, the
# hire and its answer, the return and its grant, the flight home, the
# night's rest and its grant, each once and in that order.
peer_log_from(32 after)
set(in "\"dir\":\"in\",\"number\":")
set(out "\"dir\":\"out\",\"number\":")
expect_in_order("the requests from the refresh on" ONCE "${after}"
    "${in}32," "${out}1032," "${in}33," "${out}1229," "${in}53," "${out}1084," "${in}126," "${out}1230,")
expect_in_order("the flight home" FIRST "${after}" "${out}1084," "${in}46," "${in}126,")
# The flight names the wine house's map; the refresh is paid with silver;
# the hire names the third slot; the rest names the waiter's operation.
expect_kept_members("fly.json|1MD|9002" "refresh.json|1MY|1" "recruit.json|1IX|2" "sleep.json|1ED|590")
message(STATUS "tervalo --play wine.play: the wine house's heroes, refresh, hire, rest and return beside the server")
