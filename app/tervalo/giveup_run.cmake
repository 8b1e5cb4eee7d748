# Runs the client with --play tests/fixtures/give_up.play beside the scripted
# game server: world_peer.txt's login road continued by
# battle_world_peer.txt, on the fight character of
# tests/fixtures/char_transfer.py, flown to the woods by the developer
# command /flytomap 3001 at world entry. The bandit's verified fight
# starts (201); the fight screen's give-up button asks the question, No
# goes on fighting, Yes retreats (asked again while the game's chance
# fails it): the fighting hero is reported dead (54), the defeat shows and
# the return to town goes out as a dead role's (53). The fight is neither
# verified (328) nor its result asked for (45).
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DBATTLE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P giveup_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
record_peer_folder(fight)
file(READ "${PEER_SCRIPT}" road)
file(READ "${BATTLE_PEER}" more)
file(WRITE "${PEER}/giveup_peer.txt" "${road}\n${more}\non 54 keep hero_die.json\n")
play_beside_peer("${PEER}/giveup_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}" --developer
                 "--dev-command=/flytomap 3001")
expect_in_order("give_up.play" FIRST "${log}"
    "play: [0-9]+ wait state eFight"
    "play: [0-9]+ press MainBattle/Button_GiveUp"
    "play: [0-9]+ expect text MessageBox/Label_MessageInfo"
    "play: [0-9]+ press MessageBox/Buttons/Button_No"
    "play: [0-9]+ expect state eFight"
    "play: [0-9]+ press MessageBox/Buttons/Button_Yes"
    "CloseDoneBattle"
    "mdl_scene-001地图加载完成"
    "play: [0-9]+ wait state game"
    "play: quit")
# The fight was not fought out: no verification, no result asked for.
peer_log_from(201 fight)
expect_peer_frames("the fight's requests" "${fight}" "201;328;45;54;53;1084" "in 201;in 54;in 53;out 1084")
expect_kept_members("hero_die.json|1OD|77001" "return_city.json|1DE|1")
message(STATUS "tervalo --play give_up.play: the give-up's question, No going on, Yes losing the fight and going back to town")
