# Runs the client twice beside the scripted game server on one data folder:
# world_peer.txt's login road continued by tourn_world_peer.txt, on the
# fight character of tests/fixtures/char_transfer.py (its main hero, hero 1
# with only id 77001, in the formation), with the tournament frames of
# tests/fixtures/tourn_bodies.py run. The server's clock (gamepeer --clock,
# the time of its 1003, read as the server zone's time) places each run in
# a phase of the bundled Common.xml's tournament, and the client's wall
# clock (--clock) stands at the same instant:
# - in the registration hours (22:00) tests/fixtures/tourn_join.play opens
#   the tournament from the town's button and registers (336, then 336
#   with bJoin);
# - the next day in the fighting hours (13:10) tests/fixtures/tourn_fight.play
#   enters the tournament (337 operation 1), asks for the challenge list
#   (operation 2), challenges its first row (operation 3 with its id) and
#   is taken by the server's fight (1539) into the tournament's fight map,
#   where the fight plays the record back to its end; the result screen
#   leads back to the town, which shows the tournament again in its
#   in-tournament state (336 and 337 operation 1 again).
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DTOURN_PEER=... -DCHAR_TRANSFER=... -DTOURN_BODIES=...
#         -DJOIN_PLAY=... -DFIGHT_PLAY=... -P tourn_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
tourn_peer_folder()
file(READ "${PEER_SCRIPT}" road)
file(READ "${TOURN_PEER}" tourn)
file(WRITE "${PEER}/tourn_peer.txt" "${road}\n${tourn}")

# The rule of the server's script that starts with `start`, as the log names
# it, into the caller's `out_var`.
function(peer_rule out_var start)
  file(STRINGS "${PEER}/tourn_peer.txt" lines)
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    string(FIND "${line}" "${start}" at)
    if(at EQUAL 0)
      set(${out_var} "tourn_peer.txt:${n}\"" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "the server's script has no rule \"${start}\"")
endfunction()
peer_rule(data_rule "on 336 when 1JN=0")
peer_rule(join_rule "on 336 when 1JN=1")
peer_rule(enter_rule "on 337 when 1OE=1")
peer_rule(list_rule "on 337 when 1OE=2")
peer_rule(challenge_rule "on 337 when 1OE=3")

# The registration hours: the player is not registered yet.
configure_file("${PEER}/tourn_data_out.frames" "${PEER}/tourn_data.frames" COPYONLY)
set(PEER_OPTIONS --clock "2026-12-30 22:00:00")
play_beside_peer("${PEER}/tourn_peer.txt" "${PEER}/join.jsonl" "${DATA}" "${JOIN_PLAY}"
                 --clock "2026-12-30 14:00:00")
expect_in_order("tourn_join.play" FIRST "${log}"
    "play: [0-9]+ press Button_Tournament"
    "play: [0-9]+ wait reply 1535"
    "play: [0-9]+ press Tournament/obj_TournEnter/Button_Join"
    "play: [0-9]+ wait node Tournament/obj_TournEnter/Label_Join"
    "play: quit")
file(READ "${PEER}/join.jsonl" peer)
text_from(after "${peer}" "\"dir\":\"in\",\"number\":336," "the tournament's record was never asked for")
expect_in_order("the registration's requests" ONCE "${after}"
    "\"number\":336,[^\n]*${data_rule}"
    "\"number\":336,[^\n]*${join_rule}")
expect_kept_members("tourn_join.json|1JN|1")

# The next day's fighting hours: the server keeps the registration.
configure_file("${PEER}/tourn_data_in.frames" "${PEER}/tourn_data.frames" COPYONLY)
set(PEER_OPTIONS --clock "2026-12-31 13:10:00")
play_beside_peer("${PEER}/tourn_peer.txt" "${PEER}/fight.jsonl" "${DATA}" "${FIGHT_PLAY}"
                 --clock "2026-12-31 05:10:00")
expect_in_order("tourn_fight.play" FIRST "${log}"
    "play: [0-9]+ press Button_Tournament"
    "play: [0-9]+ press Tournament/obj_TournEnter/Button_EnterTourn"
    "play: [0-9]+ wait reply 1538"
    "play: [0-9]+ press Tournament/obj_TournGame/Button_Challenge"
    "play: [0-9]+ wait reply 1545"
    "play: [0-9]+ press Grid_Chall/0/Button_Chall"
    "play: [0-9]+ wait reply 1539"
    "mdl_scene-002地图加载完成"
    "play: [0-9]+ wait state fight"
    "arena fight over"
    "play: [0-9]+ press Button_DoneBattle"
    "play: [0-9]+ wait state game"
    "play: [0-9]+ wait screen Tournament"
    "play: quit")
# The battle set-up found a place on the ring for both fighters of the
# record and a model for each, each attack its skill's rows, and each hit
# the record's action of its attacker.
foreach(fault "未找到侠客的位置" "未找到敌方怪物的位置" "error monsterid" "not find fightmap"
              "Can`t find skill info" "has no skinned renderer" "not found in res ID : 262"
              "GetArenaFightData, attack pos err")
  string(FIND "${log}" "${fault}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the tournament's fight logged \"${fault}\":\n${log}")
  endif()
endforeach()
file(READ "${PEER}/fight.jsonl" peer)
text_from(after "${peer}" "\"dir\":\"in\",\"number\":336," "the tournament's record was never asked for")
expect_in_order("the fight's requests" FIRST "${after}"
    "\"number\":336,[^\n]*${data_rule}"
    "\"dir\":\"out\",\"number\":1535,"
    "\"number\":337,[^\n]*${enter_rule}"
    "\"dir\":\"out\",\"number\":1538,"
    "\"number\":337,[^\n]*${list_rule}"
    "\"dir\":\"out\",\"number\":1545,"
    "\"number\":337,[^\n]*${challenge_rule}"
    "\"dir\":\"out\",\"number\":1539,")
# After the fight: the return asks for the record and enters once more,
# and challenges nothing.
text_from(back "${after}" "\"dir\":\"out\",\"number\":1539," "the server's fight was never sent")
expect_in_order("the return's requests" ONCE "${back}"
    "\"number\":336,[^\n]*${data_rule}"
    "\"number\":337,[^\n]*${enter_rule}"
    "\"dir\":\"out\",\"number\":1538,")
string(FIND "${back}" "${challenge_rule}" again)
if(NOT again EQUAL -1)
  message(FATAL_ERROR "the return challenged again:\n${back}")
endif()
expect_kept_members("tourn_challenge.json|1OE|3" "tourn_challenge.json|2TD|9002")
message(STATUS "tervalo --play tourn_join.play, tourn_fight.play: registered in the evening, the next day's challenge is fought in the tournament's fight map and leads back to the tournament")
