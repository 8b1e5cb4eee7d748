# Runs the client with --play PLAY beside the scripted game server whose
# answers come late or refuse: world_peer.txt's login road (PEER_SCRIPT)
# continued by the feature's peer scripts (FEATURE_PEERS, "|" between them,
# in order; DROP: the road's answers they replace), on the character that
# CHAR_TRANSFER writes for RECORD,
# then checks what the player saw and what the server heard, in order, and
# that no line logged an error. MODE:
#   points     the attribute points confirmed (22) and the answer (1022)
#              two seconds late, another hero looked at meanwhile: the main
#              hero takes the points, the other keeps its constitution
#   wine       the third seat's hire (33) granted three seconds late (1229),
#              the fourth seat's hire pressed meanwhile: the third seat is
#              emptied, the fourth keeps its hero, one request goes out
#   peach      a peach trip (320) refused a second late (2339): the player
#              is told, and a walk after it is reported (141) as one before
#   constable  the guide's road into the ferry house, then the walk straight
#              to the constable across the ferry's volume: his talk screen
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DFEATURE_PEERS=... -DCHAR_TRANSFER=... -DRECORD=... -DMODE=...
#         -DPLAY=... [-DDROP=...] [-DBODIES=...] -P late_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
record_peer_folder(${RECORD})
if(MODE STREQUAL "wine")
  write_body_frames(0 "wine_refresh|wine_refresh.frames")
endif()
road_without(road ${DROP})
set(script "${road}")
string(REPLACE "|" ";" feature_peers "${FEATURE_PEERS}")
foreach(more ${feature_peers})
  file(READ "${more}" text)
  string(APPEND script "\n${text}")
endforeach()
file(WRITE "${PEER}/late_peer.txt" "${script}")
play_beside_peer("${PEER}/late_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}")
file(WRITE "${DIR}/client.log" "${log}")
expect_no_error("late_run ${MODE}" "${log}")
set(in "\"dir\":\"in\",\"number\":")
set(out "\"dir\":\"out\",\"number\":")

if(MODE STREQUAL "points")
  expect_in_order("late_points.play" FIRST "${log}"
      "play: [0-9]+ expect text HeroDetail/Label_F1_GenGu 10 \\+3"
      "play: [0-9]+ press HeroDetail/Button_Add\n"
      "play: [0-9]+ press Hero/Grid_HeroInfo/77002/Sprite_HeroBg"
      "play: [0-9]+ wait reply 1022"
      "play: [0-9]+ expect text HeroDetail/Label_Name 周灵"
      "play: [0-9]+ press Hero/Grid_HeroInfo/77001/Sprite_HeroBg"
      "play: [0-9]+ expect text HeroDetail/Label_F1_GenGu 13"
      "play: quit")
  peer_log_from(22 after)
  expect_peer_frames("the points' request and its late answer" "${after}" "22;1022" "in 22;out 1022")
  expect_kept_members("add_point_request.json|1HD|77001" "add_point_request.json|2BR/3|3")
elseif(MODE STREQUAL "wine")
  expect_in_order("late_wine.play" FIRST "${log}"
      "play: [0-9]+ press GameMain/Panel_BuildBtn/build9004"
      "play: [0-9]+ press HeroCommon/HeroRecruit/Button_Recruit"
      "play: [0-9]+ press GameMain/Panel_BuildBtn/build9005"
      "play: [0-9]+ press HeroCommon/HeroRecruit/Button_Recruit"
      "play: [0-9]+ wait reply 1229"
      "play: [0-9]+ expect node StaticEntity/mdl_build_seat4/mdl_tourn_fighter active"
      "play: [0-9]+ expect node GameMain/Panel_BuildBtn/build9004 inactive"
      "play: quit")
  # One hire asked for, the third seat's slot, and its one grant.
  peer_log_from(33 after)
  expect_peer_frames("the hire and its late grant" "${after}" "33;1229" "in 33;out 1229")
  expect_kept_members("recruit.json|1IX|2")
elseif(MODE STREQUAL "peach")
  expect_in_order("late_peach.play" FIRST "${log}"
      "play: [0-9]+ expect sent 141"
      "play: [0-9]+ press PeachMapItem2/Button_City"
      "play: [0-9]+ wait reply 2339"
      "play: [0-9]+ expect text Animation/Label 今日进入桃源的次数已用完"
      "play: [0-9]+ move 8 24"
      "play: [0-9]+ expect sent 141"
      "play: quit")
  # The trip asked for and refused, then the walk reported again.
  peer_log_from(320 after)
  expect_in_order("the refused trip and the walk after it" ONCE "${after}" "${in}320," "${out}2339,")
  expect_in_order("the walk after the refusal" FIRST "${after}" "${out}2339," "${in}141,")
  expect_kept_members("peach_request.json|1MD|1102")
elseif(MODE STREQUAL "constable")
  expect_in_order("ferry_constable.play" FIRST "${log}"
      "play: [0-9]+ wait reply 1227"
      "play: [0-9]+ the main role touches 王捕头 from"
      "play: [0-9]+ wait screen NpcAsk"
      "play: [0-9]+ expect text NpcAsk/NpcAskInfo/Label_NpcName 王捕头"
      "play: quit")
  peer_log_from(124 after)
  expect_in_order("the flight into the ferry house" FIRST "${after}" "${in}124," "${out}1227,")
else()
  message(FATAL_ERROR "late_run.cmake: no mode ${MODE}")
endif()
message(STATUS "tervalo --play (${MODE}): a late or refused answer acts on what it names and leaves nothing stuck")
