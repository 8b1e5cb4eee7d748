# Runs the client with --play tests/fixtures/battle.play beside the scripted
# game server: world_peer.txt's login road continued by
# battle_world_peer.txt, on the fight character of
# tests/fixtures/char_transfer.py fight (the main hero armed and alone in
# the formation, a return charm in the bag, the woods known to its fog of
# war). With the developer tools on, the command /flytomap 3001 given at
# world entry flies the role from the main town to the woods (world map
# 3001, an exploration map of the bundled tables). There the bandit of map
# point 401 starts a verified map fight (201; the scripted 1266 with key 61
# and 1402 with the random list and the server's result): the fighters load
# on the clearing (world map 2002, scene 5), the fight runs on screen
# through the fighters' clip events and is won; the result screen shows,
# the verification of fight server version 3 (328) goes out before the
# result request (45), the scripted 1050 brings the booty, the close button
# changes the land back to the woods (205 "DoneBattle-ChangeMap-RelivePos")
# and, back in town by the return charm (53, 1084), the booty tips show.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DBATTLE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P battle_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
record_peer_folder(fight)
file(READ "${PEER_SCRIPT}" road)
file(READ "${BATTLE_PEER}" more)
file(WRITE "${PEER}/battle_peer.txt" "${road}\n${more}")
play_beside_peer("${PEER}/battle_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}" --developer
                 "--dev-command=/flytomap 3001")
expect_in_order("battle.play" FIRST "${log}"
    "MainRole: EnterMainCity"
    "tervalo: developer command /flytomap 3001 ran"
    "play: [0-9]+ wait state eProbe"
    "play: [0-9]+ the main role touches 山贼 from"
    "mdl_scene-005地图加载完成"
    "server fightex over"
    "play: [0-9]+ wait node DoneBattle/DoneBattleSucced"
    "play: [0-9]+ press DoneBattle/Button_DoneBattle"
    "play: [0-9]+ expect text Animation/Label Lan Qiao经验\\+25"
    "play: quit")
# The client's simulation agreed with the server's result: no key, win or
# action-count mismatch.
if(log MATCHES "VersifyFightData")
  message(FATAL_ERROR "the verified fight disagrees with the server's result:\n${log}")
endif()

# After the answer to the town's map-loaded report: the woods' flight and
# map-loaded report; then the fight's start, its verification and result,
# the report of the land change back and the return to town, each answered.
peer_log_after_town(after "battle.play")
expect_in_order("the requests after the town's" FIRST "${after}"
    "\"dir\":\"in\",\"number\":46,"
    "\"dir\":\"out\",\"number\":1076,"
    "\"dir\":\"in\",\"number\":47,"
    "\"dir\":\"out\",\"number\":1303,"
    "\"dir\":\"in\",\"number\":201,"
    "\"dir\":\"out\",\"number\":1266,"
    "\"dir\":\"out\",\"number\":1402,"
    "\"dir\":\"in\",\"number\":328,"
    "\"dir\":\"in\",\"number\":45,"
    "\"dir\":\"out\",\"number\":1050,"
    "\"dir\":\"in\",\"number\":53,"
    "\"dir\":\"out\",\"number\":1084,")
peer_log_from(201 fight)
expect_in_order("the fight's requests" ONCE "${fight}"
    "\"dir\":\"in\",\"number\":201,"
    "\"dir\":\"in\",\"number\":328,"
    "\"dir\":\"in\",\"number\":45,")
# The start names the point, its difficulty and the bandit, with the
# server's team already known; the verification carries the key, the win
# and the simulation's five actions; the result the key and the point; the
# land change back reports itself; the return to town is no death.
expect_kept_members("fly.json|1MD|3001" "fly.json|2NP|1" "woods_loaded.json|1MD|3001"
    "start_fight.json|1ED|401" "start_fight.json|2HV|1" "start_fight.json|3MD|101" "start_fight.json|6NR|0"
    "verify.json|1KY|61" "verify.json|2WN|1" "verify.json|3RS|5"
    "result_request.json|8KY|61" "result_request.json|4ED|401"
    "relive_pos.json|1IO|DoneBattle-ChangeMap-RelivePos" "return_city.json|1DE|0")
message(STATUS "tervalo --play battle.play: a verified fight in the woods won on screen, its booty shown back in town")
