# A careless player's runs beside the scripted game server, one share each
# (PART):
#   fight   on the formation character (char_transfer.py formation): the
#           woods' bandit touched twice at once, then walked away from and
#           back to, while the server answers the start (201) eight seconds
#           late: one start goes out. The fight runs and the player quits in
#           its middle (tests/fixtures/careless_fight.play); a second run on
#           the same data and server folders logs in again
#           (careless_relogin.play) and finds the hero alive and the bag as
#           before the fight, with no fight end, relive or start sent.
#   late    on a fresh folder's world road: a purchase answered three
#           seconds late while the player has the bag open, and a later one
#           answered two seconds late while the hero page is open; each
#           answer shows in the bag and the money bar, and the second
#           purchase goes out (careless_late.play).
#   tower   on the tower character: the tower's challenge pressed twice while
#           its start is answered a second late: one start goes out, the
#           second press shows the waiting screen, and the fight's map
#           loads once (careless_tower.play).
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -DFIXTURES=... -DPEERS=... -DPART=...
#         -P careless_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")

# The server log `text` holds no request of any of the numbers after it.
function(expect_none_sent what text)
  foreach(number ${ARGN})
    string(FIND "${text}" "\"dir\":\"in\",\"number\":${number}," at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${what}: request ${number} went out:\n${text}")
    endif()
  endforeach()
endfunction()

if(PART STREQUAL "fight")
  record_peer_folder(formation)
  road_without(road 124)
  file(READ "${PEERS}/careless_fight_peer.txt" more)
  file(WRITE "${PEER}/careless_fight_peer.txt" "${road}\n${more}")
  play_beside_peer("${PEER}/careless_fight_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${FIXTURES}/careless_fight.play")
  expect_no_error("careless_fight.play" "${log}")
  expect_in_order("careless_fight.play" FIRST "${log}"
      "play: [0-9]+ expect text Grid_StoreItem/8202/Label_Count 3"
      "play: [0-9]+ wait state eProbe"
      "play: [0-9]+ the main role touches 山贼 from"
      "play: [0-9]+ the main role touches 山贼 from"
      "play: [0-9]+ the main role walks from"
      "play: [0-9]+ the main role touches 山贼 from"
      "play: [0-9]+ expect state eProbe"
      "play: [0-9]+ wait reply 1266"
      "mdl_scene-005地图加载完成"
      "play: quit")
  # The second approach of the same point while the first waits is held.
  if(log MATCHES "left out")
    message(FATAL_ERROR "careless_fight.play left a step out:\n${log}")
  endif()
  # One start, answered once; the fight never ended, so no verification,
  # result or relive went out.
  peer_log_from(201 fight)
  expect_peer_frames("the fight's start and its answers" "${fight}" "201;1266;1402"
                     "in 201;out 1266;out 1402")
  expect_none_sent("the fight quit in its middle" "${fight}" 328 45 53)
  expect_kept_members("start_fight.json|1ED|401" "start_fight.json|3MD|101")

  # The new login on the same folders: the server never heard the fight's
  # end, so its record holds the hero and the bag as they were before it.
  play_beside_peer("${PEER}/careless_fight_peer.txt" "${PEER}/relogin.jsonl" "${DATA}"
                   "${FIXTURES}/careless_relogin.play")
  expect_no_error("careless_relogin.play" "${log}")
  expect_in_order("careless_relogin.play" FIRST "${log}"
      "MainRole: EnterMainCity"
      "play: [0-9]+ expect node HeroBattle/obj_posNew/HeroPosInfo2/Sprite_DeadState inactive"
      "play: [0-9]+ expect text HeroDetail/Label_HP 300"
      "play: [0-9]+ expect text Grid_StoreItem/8202/Label_Count 3"
      "play: [0-9]+ expect text Grid_StoreItem/8203/Label_Count 1"
      "play: quit")
  file(READ "${PEER}/relogin.jsonl" again)
  expect_in_order("the new login's requests" FIRST "${again}"
      "\"dir\":\"in\",\"number\":2,"
      "\"dir\":\"in\",\"number\":46,"
      "\"dir\":\"in\",\"number\":47,")
  # No fight end, verification, start or relive as dead: the abandoned fight
  # is neither reported twice nor counted as lost.
  expect_none_sent("the new login" "${again}" 45 328 201 53)
  message(STATUS "careless_fight.play: one fight start for three approaches; after a quit in the fight the new login finds the hero alive and the bag whole")
elseif(PART STREQUAL "late")
  fresh_peer_folder()
  file(READ "${PEER}/world_peer.txt" road)
  string(REGEX REPLACE "\non 319 [^\n]*" "" road "${road}")
  file(READ "${PEERS}/careless_late_peer.txt" more)
  file(WRITE "${PEER}/world_peer.txt" "${road}\n${more}")
  play_beside_peer("${PEER}/world_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${FIXTURES}/careless_late.play")
  expect_no_error("careless_late.play" "${log}")
  expect_in_order("careless_late.play" FIRST "${log}"
      "play: [0-9]+ press Shop/Panel_Buy/BuyItemInfo/Button_ShopBuy"
      "play: [0-9]+ wait screen Store"
      "play: [0-9]+ expect text Store/PackObject/Lable_Size 0 / 300"
      "play: [0-9]+ wait reply 2338"
      "play: [0-9]+ expect text Grid_StoreItem/9001/Label_Count 3"
      "play: [0-9]+ expect text CommonMoney/Label_Gold 200"
      "play: [0-9]+ press Shop/Panel_Buy/BuyItemInfo/Button_ShopBuy"
      "play: [0-9]+ wait screen HeroDetail"
      "play: [0-9]+ wait reply 2338"
      "play: [0-9]+ expect text Grid_StoreItem/9001/Label_Count 4"
      "play: [0-9]+ expect text CommonMoney/Label_Gold 100"
      "play: quit")
  if(log MATCHES "ShopLogic: no purchase")
    message(FATAL_ERROR "careless_late.play: a purchase was refused:\n${log}")
  endif()
  # Each purchase and its three answers, the second only after the first's.
  peer_log_from(319 bought)
  expect_peer_frames("the purchases and their answers" "${bought}" "319;1044;1047;2338"
                     "in 319;out 1044;out 1047;out 2338;in 319;out 1044;out 1047;out 2338")
  expect_kept_members("purchase.json|1SD|1" "purchase.json|2BT|1")
  message(STATUS "careless_late.play: late purchase answers apply while the bag or the hero page is open")
elseif(PART STREQUAL "tower")
  record_peer_folder(tower)
  file(READ "${PEER_SCRIPT}" road)
  file(READ "${PEERS}/tower_world_peer.txt" more)
  string(REPLACE "on 201 1304" "on 201 delay 1 1304" late "${more}")
  string(REPLACE "on 201 1266" "on 201 delay 1 1266" late "${late}")
  if(late STREQUAL more)
    message(FATAL_ERROR "tower_world_peer.txt has no answers to the fight's start")
  endif()
  file(WRITE "${PEER}/careless_tower_peer.txt" "${road}\n${late}")
  play_beside_peer("${PEER}/careless_tower_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${FIXTURES}/careless_tower.play")
  expect_no_error("careless_tower.play" "${log}")
  expect_in_order("careless_tower.play" FIRST "${log}"
      "play: [0-9]+ press PaTa/Button_Challenge"
      "play: [0-9]+ press PaTa/Button_Challenge"
      "FightStartNet: no fight start of point 0: the start of point 0 waits for its answer"
      "play: [0-9]+ wait node Waiting"
      "play: [0-9]+ expect state game"
      "play: [0-9]+ wait reply 1266"
      "play: [0-9]+ wait state fight"
      "mdl_scene-002地图加载完成"
      "play: quit")
  expect_match_count("the fight map's loads" "mdl_scene-002地图加载完成" "${log}" 1)
  peer_log_from(201 after)
  expect_peer_frames("the challenge's start and its answers" "${after}" "201;1304;1266"
                     "in 201;out 1304;out 1266")
  message(STATUS "careless_tower.play: the tower's challenge pressed twice starts one fight")
else()
  message(FATAL_ERROR "careless_run.cmake: PART is fight, late or tower, not \"${PART}\"")
endif()
