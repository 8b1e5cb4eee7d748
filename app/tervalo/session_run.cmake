# The long session beside one scripted game server: world_peer.txt's login
# road (without its answers to the building flight 124 and the purchase 319)
# continued by session_world_peer.txt, on the character
# tests/fixtures/char_transfer.py session writes from what the server kept.
# The first run (SESSION_FIRST) plays a new player through the session on a
# fresh data folder: the role created, the guide through the bag to the
# ferry house, the bag, a hero's page, the formation, the town quest (its
# reward, the level the woods and the wine house ask for, comes while the
# roster is open), a lost fight and the relive, the world map's city and a
# won fight with its result, a shop purchase, the forge, the herb garden,
# the treasure house, the wine house and its waiter's night, the settings,
# then saves and quits. The second (SESSION_SECOND) logs the saved account
# in on the same data folder, beside the same server folder with the record
# written again after what the server kept, and finds what the first run
# did still there, and no guide begun.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DSESSION_PEER=... -DCHAR_TRANSFER=... -DQUEST_FRAMES=... -DBODIES=...
#         -DSESSION_FIRST=... -DSESSION_SECOND=...
#         -P session_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")

record_peer_folder(session)
write_body_frames(0 "wine_refresh|wine_refresh.frames")
execute_process(COMMAND "${PYTHON}" "${QUEST_FRAMES}" write town_quest "${PEER}/town_quest_1215.frames" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "quest_frames.py write town_quest failed")
endif()
road_without(road 124 319)
file(READ "${SESSION_PEER}" session)
file(WRITE "${PEER}/session_peer.txt" "${road}\n${session}")

# The first run: a new player's session.
play_beside_peer("${PEER}/session_peer.txt" "${PEER}/first.jsonl" "${DATA}" "${SESSION_FIRST}")
file(WRITE "${DIR}/first.log" "${log}")
expect_no_error("session_first.play" "${log}")
expect_in_order("session_first.play" FIRST "${log}"
    "CheckGuide  StartShowGuide"
    "GameMainLogic: the role reached the guide arrow's target StaticEntity/mdl_fly_ferry"
    "play: [0-9]+ wait screen HeroDetail"
    "play: [0-9]+ wait reply 1049"
    "play: [0-9]+ wait reply 1020"
    "play: [0-9]+ expect text Hero/Grid_HeroInfo/77001/Label_HeroLevel 10"
    "play: [0-9]+ the main role touches 山贼 from"
    "play: [0-9]+ wait node DoneBattle/DoneBattleFailure"
    "play: [0-9]+ wait reply 1404"
    "play: [0-9]+ expect text CityInfo/Label_CityName"
    "play: [0-9]+ wait reply 1050"
    "play: [0-9]+ wait reply 2338"
    "play: [0-9]+ expect text Grid_StoreItem/8202/Label_Count 6"
    "play: [0-9]+ expect text Equip/Item_IntensifyLevel \"?强化 \\+1"
    "play: [0-9]+ expect text Grid_StoreItem/7401/Label_Count 2"
    "play: [0-9]+ wait state eTreasureHouse"
    "play: [0-9]+ expect text TreasureBoxTips/Label_Rate 41.67%"
    "play: [0-9]+ wait screen TreasureOpenResult"
    "play: [0-9]+ wait screen WineHouseScene"
    "play: [0-9]+ wait reply 1229"
    "play: [0-9]+ wait screen Sleep"
    "play: [0-9]+ press SystemSetting/Button_Sound"
    "SaveDataEnd"
    "play: quit")
# The sound effects turned off: the press after the settings' toggle
# clicks no more.
text_from(after_toggle "${log}" "press SystemSetting/Button_Close" "the settings were never closed")
expect_match_count("the clicks after the sound effects went off" "voice \"click\"" "${after_toggle}" 0)
# The server heard the session in its order: the role created, the guide's
# marker, the flight into the ferry house, the formation, the quest and its
# reward, the flight out of the building to the woods' lost fight and the
# relive, the won fight's result, the purchase and its bag update, the
# forge, the gathering, the treasure house's entry, dig and box, the wine
# house's refresh and hire, the waiter's night.
file(READ "${PEER}/first.jsonl" first)
peer_log_steps(requests "in 88" "in 51" "in 51" "in 124" "out 1227" "in 51" "in 44" "in 43"
                        "in 120" "out 1215" "in 119" "out 1020"
                        "in 46" "out 1275" "out 1076" "in 201" "out 1266" "in 53" "out 1084" "out 1404"
                        "in 46" "in 201" "in 328" "in 45" "out 1050" "in 53" "in 319" "out 1047" "out 2338"
                        "in 36" "out 1036" "in 99" "out 1197" "in 99" "out 1047"
                        "in 46" "in 333" "out 1502" "in 333" "out 1502" "in 333" "out 1503" "in 53" "out 1084"
                        "in 46" "in 32" "out 1032" "in 33" "out 1229" "in 53" "out 1084" "in 126" "out 1230")
expect_in_order("the first run's requests" FIRST "${first}" ${requests})
expect_kept_members("place.json|2PX|5" "bought.json|2BT|3" "guide_over.json|3VE|-1" "recruit.json|1IX|2")
message(STATUS "session_first.play: a new player's session ran through")

# The second run: the server's record of the saved account, written again
# after what it kept, as before each login.
execute_process(COMMAND "${PYTHON}" "${CHAR_TRANSFER}" session "${PEER}" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "char_transfer.py session failed")
endif()
play_beside_peer("${PEER}/session_peer.txt" "${PEER}/second.jsonl" "${DATA}" "${SESSION_SECOND}")
file(WRITE "${DIR}/second.log" "${log}")
expect_no_error("session_second.play" "${log}")
expect_in_order("session_second.play" FIRST "${log}"
    "MainRole: EnterMainCity"
    "play: [0-9]+ expect node Guide/Sprite_GuildCutOutBg inactive"
    "play: [0-9]+ expect text Grid_StoreItem/8202/Label_Count 6"
    "play: [0-9]+ expect text Grid_StoreItem/7401/Label_Count 2"
    "play: [0-9]+ expect text HeroBattle/obj_posNew/HeroPosInfo5/Label_HeroLevel 10"
    "play: [0-9]+ expect text Equip/Item_IntensifyLevel \"?强化 \\+1"
    "play: quit")
# The sound effects stay off: no press of the entered world clicks.
text_from(entered "${log}" "MainRole: EnterMainCity" "the world was never entered")
expect_match_count("the second run's clicks" "voice \"click\"" "${entered}" 0)
# A returning player: no role created, no guide chosen, no marker asked.
expect_match_count("the second run's guide" "CheckGuide  StartShowGuide" "${log}" 0)
file(READ "${PEER}/second.jsonl" second)
foreach(number 88 51)
  expect_match_count("the second run's request ${number}" "\"dir\":\"in\",\"number\":${number}," "${second}" 0)
endforeach()
message(STATUS "session_second.play: the saved account finds its purchase, its formation and its quest, and no guide")
