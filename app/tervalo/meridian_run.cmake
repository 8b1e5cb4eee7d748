# Runs the client with --play tests/fixtures/meridian.play beside the
# scripted game server: world_peer.txt's login road continued by
# meridian_world_peer.txt, on the character of
# tests/fixtures/char_transfer.py meridian (the main hero's first meridian
# with every acupoint open, the chart of the second in the bag). The hero
# detail screen's meridian page draws the meridian; its cover button sends
# request 102 with the hero and the meridian and the server's 1203 starts
# the cover; the server's clock then passes the cover time, the one-second
# watch sends 103 with the time-out flag, once, and the server's 1204
# covers the meridian: the page shows it covered and the tip names it.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DMERIDIAN_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P meridian_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(meridian "${MERIDIAN_PEER}" meridian_peer.txt log)
expect_in_order("meridian.play" FIRST "${log}"
    "play: [0-9]+ press Hero/Grid_HeroInfo/77001/Sprite_HeroBg"
    "play: [0-9]+ press HeroDetail/Button_JingMai"
    "play: [0-9]+ press HeroDetail/HeroJingMai/OpeXueWeiInfo/Button_Cover"
    "play: [0-9]+ wait reply 1204"
    "play: quit")

# One cover and one end of it, asked after the server's clock moved.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":102,"
    "\"dir\":\"out\",\"number\":1203,"
    "\"dir\":\"in\",\"number\":103,"
    "\"dir\":\"out\",\"number\":1204,")
peer_log_from(102 after)
expect_in_order("the clock before the end" FIRST "${after}"
    "\"dir\":\"out\",\"number\":1003,"
    "\"dir\":\"in\",\"number\":103,")
# What they asked: the main hero's meridian 1; the end by the time-out.
expect_kept_members(
    "cover_request.json|1HD|77001"
    "cover_request.json|2JD|1"
    "cover_end_request.json|1HD|77001"
    "cover_end_request.json|2JD|1"
    "cover_end_request.json|3TT|1")
message(STATUS "tervalo --play meridian.play: the meridian page starts a cover, the watch ends it once the server's clock has passed its time, and the meridian is covered")
