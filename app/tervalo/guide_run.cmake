# Runs the client with --play tests/fixtures/guide.play beside the scripted
# game server: world_peer.txt's login road continued by guide_world_peer.txt,
# on the character of tests/fixtures/char_transfer.py guide (a new player,
# the role created in the run, outside every building). The town's first
# placing of its buildings chooses the bag's guide; its overlay stands over
# the town HUD's bag button, the bag's equipment tab and the bag's close
# button in turn, each tap on its hole carries the step out. The ferry guide
# follows: the HUD's arrow points at the ferry house's travel volume, the
# role walks the road's waypoints and within the guide's radius of the
# volume (and stops short of it), the arrow hides and the last step's tap
# presses the travel button. The server
# hears the marker three times, in order: each guide's id when it is chosen
# and -1 when every guide is over, after the granted flight.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DGUIDE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P guide_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(guide "${GUIDE_PEER}" guide_peer.txt log DROP 124)
expect_in_order("guide.play" FIRST "${log}"
    "CheckGuide  StartShowGuide"
    "GuideLogic: the guide's hole over Game/ui_game_main/Main/GameMain/Button_Store"
    "GuideLogic: the guide's hole over Game/ui_game_main/Module/Store/PackObject/Button_Equip"
    "GuideLogic: the guide's hole over Game/ui_game_main/Module/Store/Button_Close"
    "GameMainLogic: the guide arrow points at StaticEntity/mdl_fly_ferry \\(6, 10, 6\\)"
    "GameMainLogic: the role reached the guide arrow's target StaticEntity/mdl_fly_ferry"
    "GuideLogic: the guide's hole over Game/ui_game_main/Main/GameMain/Panel_BuildBtn/fly1001"
    "play: quit")
expect_match_count("the ferry's arrival" "\\[info\\] GameMainLogic: the role reached the guide arrow's target" "${log}" 1)
# The role stopped short of the volume: it never flew by walking in.
expect_match_count("the volume walked into" "进入碰撞mdl_fly_ferry" "${log}" 0)

# The marker went out twice, in order, each answered by the counter's new
# value: the guide's id first (the script's line that keeps it answered),
# -1 after the last step.
file(READ "${PEER}/peer.jsonl" peer)
expect_match_count("the marker requests" "\"dir\":\"in\",\"number\":51," "${peer}" 3)
file(READ "${PEER}/guide_peer.txt" script)
foreach(which chosen ferry over)
  string(FIND "${script}" "keep guide_${which}.json" at)
  string(SUBSTRING "${script}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR ${which}_line "${count} + 1")
endforeach()
expect_in_order("the marker" FIRST "${peer}"
    "\"dir\":\"in\",\"number\":51,[^}]*guide_peer.txt:${chosen_line}\""
    "\"dir\":\"out\",\"number\":1080,"
    "\"dir\":\"in\",\"number\":51,[^}]*guide_peer.txt:${ferry_line}\""
    "\"dir\":\"out\",\"number\":1080,"
    "\"dir\":\"in\",\"number\":124,"
    "\"dir\":\"out\",\"number\":1227,"
    "\"dir\":\"in\",\"number\":51,[^}]*guide_peer.txt:${over_line}\"")
expect_kept_members("guide_chosen.json|2TD|498" "guide_chosen.json|3VE|6001"
                    "guide_ferry.json|2TD|498" "guide_ferry.json|3VE|1001"
                    "guide_fly_request.json|1FD|1001" "guide_fly_request.json|2PX|6"
                    "guide_over.json|2TD|498" "guide_over.json|3VE|-1")
message(STATUS "tervalo --play guide.play: a new player's guide leads through the bag and tells the server its marker")
