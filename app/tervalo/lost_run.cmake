# Waits whose answer is lost or cannot be used, beside the scripted game
# server, one share each (PART):
#   unplaced  on the formation character (char_transfer.py formation): the
#             woods' bandit whose server monster stands on no formation
#             place is touched; the start is granted, and the fight is
#             refused before its map loads: the tip of refused fight data,
#             the role still on the woods (unplaced_fight.play).
#   dropped   on a fresh folder's world road: the server closes the
#             connection on a purchase; the wait ends with the tip of no
#             network, a press while it waits shows the waiting screen, and
#             the next purchase connects, logs in again and is answered
#             (dropped_purchase.play).
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -DFIXTURES=... -DPEERS=... -DPART=...
#         -P lost_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")

if(PART STREQUAL "unplaced")
  record_peer_folder(formation)
  road_without(road 124)
  file(READ "${PEERS}/unplaced_fight_peer.txt" more)
  file(WRITE "${PEER}/unplaced_fight_peer.txt" "${road}\n${more}")
  play_beside_peer("${PEER}/unplaced_fight_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${FIXTURES}/unplaced_fight.play")
  expect_no_error("unplaced_fight.play" "${log}")
  expect_in_order("unplaced_fight.play" FIRST "${log}"
      "play: [0-9]+ wait state eProbe"
      "play: [0-9]+ the main role touches 山贼 from"
      "play: [0-9]+ wait reply 1266"
      "GameMain: no fight on map [0-9]+: the rivals cannot stand on its formation grid"
      "play: [0-9]+ expect text Animation/Label 数据错误，请重新登录"
      "play: [0-9]+ expect state eProbe"
      "play: [0-9]+ the main role walks from"
      "play: quit")
  expect_match_count("the refusal" "the fight is refused" "${log}" 1)
  # The fight's map never loaded and no fighter was placed.
  foreach(never "地图加载完成.*mdl_scene-005" "mdl_scene-005地图加载完成" "错误的阵容位置" "的位置！Index=")
    if(log MATCHES "${never}")
      message(FATAL_ERROR "unplaced_fight.play: \"${never}\" is in the log:\n${log}")
    endif()
  endforeach()
  # One start and its grant; no fight end, verification or return went out.
  peer_log_from(201 fight)
  expect_peer_frames("the start and its answer" "${fight}" "201;1266;45;328;53"
                     "in 201;out 1266")
  message(STATUS "unplaced_fight.play: a fight whose rivals cannot stand is refused before its map loads")
elseif(PART STREQUAL "dropped")
  fresh_peer_folder()
  road_without(road 319)
  file(READ "${PEERS}/dropped_purchase_peer.txt" more)
  file(WRITE "${PEER}/world_peer.txt" "${road}\n${more}")
  play_beside_peer("${PEER}/world_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${FIXTURES}/dropped_purchase.play")
  file(WRITE "${DIR}/client.log" "${log}")
  expect_no_error("dropped_purchase.play" "${log}")
  expect_in_order("dropped_purchase.play" FIRST "${log}"
      "play: [0-9]+ press Shop/Panel_Buy/BuyItemInfo/Button_ShopBuy"
      "play: [0-9]+ press Shop/Panel_Buy/BuyItemInfo/Button_ShopBuy"
      "ShopLogic: no purchase of row 1: another request waits for its reply"
      "play: [0-9]+ wait node Waiting"
      "LogicCommonNet: the game connection closed while request 319 waited for its reply"
      "play: [0-9]+ expect text Animation/Label 网络未连接，请检查网络"
      "play: [0-9]+ expect node Waiting inactive"
      "play: [0-9]+ press Shop/Panel_Buy/BuyItemInfo/Button_ShopBuy"
      "play: [0-9]+ wait reply 2338"
      "play: quit")
  expect_match_count("the refused press" "ShopLogic: no purchase" "${log}" 1)
  expect_match_count("the ended wait" "waited for its reply" "${log}" 1)
  # The purchase the connection lost, then on the new connection the login
  # and the player's data before the second purchase and its answer.
  peer_log_from(319 bought)
  expect_peer_frames("the purchases and their answers" "${bought}" "319;2;1002;2338"
                     "in 319;in 2;out 1002;in 319;out 2338")
  message(STATUS "dropped_purchase.play: a purchase whose connection closes ends its wait, and the next one connects again")
else()
  message(FATAL_ERROR "lost_run.cmake: PART is unplaced or dropped, not \"${PART}\"")
endif()
