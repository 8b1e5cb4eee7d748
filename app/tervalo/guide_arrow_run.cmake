# Runs the client with --play tests/fixtures/guide_arrow.play beside the
# scripted game server: world_peer.txt's login road continued by
# guide_world_peer.txt, on the character of tests/fixtures/char_transfer.py
# guide (a new player, the role created in the run). After the bag's guide
# the ferry guide's move step points the HUD's arrow at the ferry house's
# travel volume; the two waypoints of its road, shown while the marker names
# the ferry guide, lead the arrow ahead of the volume one after the other
# (each entered hands it back to the volume), the arrow turning with each,
# and within the guide's radius of the volume the step ends and the next one
# presses the travel button. The server hears the marker three times, in
# order: each guide's id when it is chosen and -1 after the granted flight.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DGUIDE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P guide_arrow_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(guide "${GUIDE_PEER}" guide_peer.txt log DROP 124)
file(WRITE "${DIR}/client.log" "${log}")
expect_match_count("guide_arrow.play's errors" "\\[error\\]" "${log}" 0)
set(points "\\[info\\] GameMainLogic: the guide arrow points at StaticEntity/")
set(turns "\\[info\\] GuildArrowCtrl: the guide arrow turns to [0-9]+ degrees")
expect_in_order("guide_arrow.play" FIRST "${log}"
    "${points}mdl_fly_ferry \\(6, 10, 6\\)"
    "GuideLogic: the guide's hole over Game/ui_game_main/Main/GameMain/GuildArrow"
    "${points}mdl_town_zones/Zone_Road/Waypoint_0 \\(12.5, 0, 22\\)"
    "${turns}"
    "\\[info\\] mdl_main_role进入碰撞Waypoint_0"
    "${points}mdl_fly_ferry \\(6, 10, 6\\)"
    "${points}mdl_town_zones/Zone_Road/Waypoint_1 \\(0, 0, 22\\)"
    "${turns}"
    "\\[info\\] mdl_main_role离开碰撞Waypoint_0"
    "\\[info\\] mdl_main_role进入碰撞Waypoint_1"
    "${points}mdl_fly_ferry \\(6, 10, 6\\)"
    "${turns}"
    "\\[info\\] mdl_main_role离开碰撞Waypoint_1"
    "\\[info\\] GameMainLogic: the role reached the guide arrow's target StaticEntity/mdl_fly_ferry"
    "GuideLogic: the guide's hole over Game/ui_game_main/Main/GameMain/Panel_BuildBtn/fly1001"
    "play: quit")
# Each waypoint led the arrow once, the volume was reached once (never at a
# waypoint) and never walked into.
expect_match_count("the first waypoint's lead" "${points}mdl_town_zones/Zone_Road/Waypoint_0" "${log}" 1)
expect_match_count("the second waypoint's lead" "${points}mdl_town_zones/Zone_Road/Waypoint_1" "${log}" 1)
expect_match_count("the arrivals" "\\[info\\] GameMainLogic: the role reached the guide arrow's target" "${log}" 1)
expect_match_count("the volume walked into" "进入碰撞mdl_fly_ferry" "${log}" 0)

# The server heard the marker for each guide chosen, then the flight, then
# -1, each request answered before the next.
file(READ "${PEER}/peer.jsonl" peer)
expect_match_count("the marker requests" "\"dir\":\"in\",\"number\":51," "${peer}" 3)
expect_in_order("the requests" FIRST "${peer}"
    "\"dir\":\"in\",\"number\":51,"
    "\"dir\":\"out\",\"number\":1080,"
    "\"dir\":\"in\",\"number\":51,"
    "\"dir\":\"out\",\"number\":1080,"
    "\"dir\":\"in\",\"number\":124,"
    "\"dir\":\"out\",\"number\":1227,"
    "\"dir\":\"in\",\"number\":51,"
    "\"dir\":\"out\",\"number\":1080,")
expect_kept_members("guide_chosen.json|3VE|6001" "guide_ferry.json|2TD|498" "guide_ferry.json|3VE|1001"
                    "guide_fly_request.json|1FD|1001" "guide_over.json|2TD|498" "guide_over.json|3VE|-1")
message(STATUS "tervalo --play guide_arrow.play: the ferry guide's waypoints lead the arrow along the road to the ferry")
