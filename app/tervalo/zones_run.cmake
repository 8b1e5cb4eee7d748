# Runs the client with --play tests/fixtures/zones.play beside the scripted
# game server: world_peer.txt's login road continued by zones_world_peer.txt,
# on the character of tests/fixtures/char_transfer.py zones (the town quest
# in its second state, no guide chosen yet). The main role's body walks
# through the town's trigger zones: the quest zone asks the server to check
# the quests for an area (114, kept as zone_check.json), the area zone and
# the two waypoints of the town quest's second state are entered and left
# (each waypoint hidden once left), and the cut scene's zone plays the intro
# to its end, once: the role's second entry plays nothing.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DZONES_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P zones_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(zones "${ZONES_PEER}" zones_peer.txt log)
# The zones' own lines, not the play steps that wait for them.
expect_in_order("zones.play" FIRST "${log}"
    "\\[info\\] mdl_main_role进入任务碰撞Zone_Quest"
    "\\[info\\] mdl_main_role离开任务碰撞Zone_Quest"
    "\\[info\\] mdl_main_role进入任务碰撞Zone_Area"
    "\\[info\\] mdl_main_role离开任务碰撞Zone_Area"
    "\\[info\\] mdl_main_role进入碰撞Waypoint_0"
    "\\[info\\] mdl_main_role离开碰撞Waypoint_0"
    "\\[info\\] mdl_main_role进入碰撞Waypoint_1"
    "\\[info\\] mdl_main_role离开碰撞Waypoint_1"
    "\\[info\\] Sex = 1"
    "\\[info\\] TLDirector: cut scene CutScene_Intro ended"
    "play: quit")
# The second entry into the cut scene's zone plays nothing.
expect_match_count("the cut scene's zone entered" "\\[info\\] Sex = 1" "${log}" 2)
expect_match_count("the cut scene" "\\[info\\] TLDirector: cut scene CutScene_Intro ended" "${log}" 1)

# The quest zone's check, once: an area (requirement kind 1), no target, one
# action, with the requirement check and without the achievements'.
file(READ "${PEER}/peer.jsonl" peer)
expect_match_count("the zone's quest checks" "\"dir\":\"in\",\"number\":114," "${peer}" 1)
expect_kept_members("zone_check.json|1RT|1" "zone_check.json|2TD|0" "zone_check.json|3CT|1"
                    "zone_check.json|6CR|1" "zone_check.json|7CA|0")
message(STATUS "tervalo --play zones.play: the town's trigger zones hear the main role, and the intro cut scene plays")
