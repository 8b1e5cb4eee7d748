# Runs the client with --play tests/fixtures/guide.play beside the scripted
# game server: world_peer.txt's login road continued by guide_world_peer.txt,
# on the character of tests/fixtures/char_transfer.py guide (a new player,
# the role created in the run, outside every building). The town's first
# placing of its buildings chooses the bag's guide; its overlay stands over
# the town HUD's bag button, the bag's equipment tab and the bag's close
# button in turn, each tap on its hole carries the step out, and the server
# hears the guide's marker twice, in order: the guide's id when it is
# chosen and -1 when every guide is over.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DGUIDE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P guide_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(guide "${GUIDE_PEER}" guide_peer.txt log)
expect_in_order("guide.play" FIRST "${log}"
    "CheckGuide  StartShowGuide"
    "GuideLogic: the guide's hole over Game/ui_game_main/Main/GameMain/Button_Store"
    "GuideLogic: the guide's hole over Game/ui_game_main/Module/Store/PackObject/Button_Equip"
    "GuideLogic: the guide's hole over Game/ui_game_main/Module/Store/Button_Close"
    "play: quit")
expect_match_count("the guide's steps" "\\[info\\] GuideLogic: the guide's hole over" "${log}" 3)

# The marker went out twice, in order, each answered by the counter's new
# value: the guide's id first (the script's line that keeps it answered),
# -1 after the last step.
file(READ "${PEER}/peer.jsonl" peer)
expect_match_count("the marker requests" "\"dir\":\"in\",\"number\":51," "${peer}" 2)
file(READ "${PEER}/guide_peer.txt" script)
foreach(which chosen over)
  string(FIND "${script}" "keep guide_${which}.json" at)
  string(SUBSTRING "${script}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR ${which}_line "${count} + 1")
endforeach()
expect_in_order("the marker" FIRST "${peer}"
    "\"dir\":\"in\",\"number\":51,[^}]*guide_peer.txt:${chosen_line}\""
    "\"dir\":\"out\",\"number\":1080,"
    "\"dir\":\"in\",\"number\":51,[^}]*guide_peer.txt:${over_line}\"")
expect_kept_members("guide_chosen.json|2TD|498" "guide_chosen.json|3VE|6001"
                    "guide_over.json|2TD|498" "guide_over.json|3VE|-1")
message(STATUS "tervalo --play guide.play: a new player's guide leads through the bag and tells the server its marker")
