# Runs the client with --play tests/fixtures/formation.play beside the
# scripted game server: world_peer.txt's login road continued by
# formation_world_peer.txt, on the formation character of
# tests/fixtures/char_transfer.py formation (the world character's main hero
# alone in the formation, ready to fight; golden pills and the return charm
# in the bag; the woods known). No developer command: the town HUD's fight
# button opens the formation, where the hero moves to place 5 (44, 1049)
# and a golden pill goes into the first restore slot (43, 1043); the world
# map's road flies to the woods (46). Their bandit's point brings the
# server's team of its chief, who wins the first verified fight: the relive
# (53 as dead) goes out at once, the server answers it and gives the hero
# its HP back (1084, 1404). The second trip meets the bandit, whom the
# revived hero beats (328, 45, 1050); the booty tips show back in town.
# Both fights' random lists and action counts are the script's, and they
# are what the float32 model of the verified fight plays on the two fights'
# descriptions (tests/fixtures/verified/woods_*.json): the client agreeing
# with the server's counts means it agrees with the model.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DFORMATION_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -DMODEL=...
#         -DLOST_FIGHT=... -DWON_FIGHT=... -P formation_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")

# The plain texts after `text`, each found after the one before (a number
# that comes again is looked for past its last place).
function(expect_one_after_another what text)
  set(rest "${text}")
  foreach(step ${ARGN})
    string(FIND "${rest}" "${step}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what}: no \"${step}\" after the steps before it:\n${text}")
    endif()
    string(LENGTH "${step}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
endfunction()

# The model's action count and win flag of a fight description, into
# <out>_rounds and <out>_win.
function(model_fight description out)
  execute_process(COMMAND "${PYTHON}" "${MODEL}" "${description}" RESULT_VARIABLE code OUTPUT_VARIABLE lines)
  if(NOT code EQUAL 0 OR NOT lines MATCHES "nRounds: ([0-9]+)\nbWin: (true|false)")
    message(FATAL_ERROR "the model did not play ${description}:\n${lines}")
  endif()
  set(${out}_rounds "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${out}_win "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# The server's result of the fight with key `key` in the script `text`: its
# random list and action count must be the description's and the model's.
function(expect_scripted_result text key description rounds win)
  set(flag 0)
  if(win STREQUAL "true")
    set(flag 1)
  endif()
  if(NOT text MATCHES "1402 json {\"1FD\":\\[([-0-9,]+)\\],\"2DA\":{\"1KY\":\"${key}\",\"2ED\":\"401\",\"3WN\":\"([01])\",\"4RS\":\"([0-9]+)\"")
    message(FATAL_ERROR "the script holds no result of the fight with key ${key}")
  endif()
  set(list "${CMAKE_MATCH_1}")
  if(NOT CMAKE_MATCH_2 STREQUAL flag OR NOT CMAKE_MATCH_3 STREQUAL rounds)
    message(FATAL_ERROR "the script's fight ${key} is won ${CMAKE_MATCH_2} in ${CMAKE_MATCH_3} actions; the model: ${win} in ${rounds}")
  endif()
  file(READ "${description}" doc)
  string(JSON count LENGTH "${doc}" randList)
  math(EXPR last "${count} - 1")
  set(want "")
  foreach(i RANGE ${last})
    string(JSON v GET "${doc}" randList ${i})
    list(APPEND want "${v}")
  endforeach()
  string(REPLACE ";" "," want "${want}")
  if(NOT list STREQUAL want)
    message(FATAL_ERROR "the script's fight ${key} draws from ${list}, the description from ${want}")
  endif()
endfunction()

model_fight("${LOST_FIGHT}" lost)
model_fight("${WON_FIGHT}" won)
if(NOT lost_win STREQUAL "false" OR NOT won_win STREQUAL "true")
  message(FATAL_ERROR "the model loses the woods' second fight or wins their first")
endif()
file(READ "${FORMATION_PEER}" more)
expect_scripted_result("${more}" 62 "${LOST_FIGHT}" ${lost_rounds} ${lost_win})
expect_scripted_result("${more}" 63 "${WON_FIGHT}" ${won_rounds} ${won_win})

record_peer_folder(formation)
file(READ "${PEER_SCRIPT}" road)
file(WRITE "${PEER}/formation_peer.txt" "${road}\n${more}")
play_beside_peer("${PEER}/formation_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}")
if(log MATCHES "developer command")
  message(FATAL_ERROR "formation.play: a developer command ran:\n${log}")
endif()
expect_in_order("formation.play" FIRST "${log}"
    "MainRole: EnterMainCity"
    "play: [0-9]+ wait screen HeroBattle"
    "play: [0-9]+ wait reply 1049"
    "play: [0-9]+ wait reply 1043"
    "play: [0-9]+ wait reply 1076"
    "play: [0-9]+ the main role touches 山贼 from"
    "play: [0-9]+ wait node DoneBattle/DoneBattleFailure"
    "play: [0-9]+ wait reply 1404"
    "play: [0-9]+ expect node HeroBattle/obj_posNew/HeroPosInfo5/Sprite_DeadState inactive"
    "play: [0-9]+ wait log server fightex over"
    "play: [0-9]+ wait node DoneBattle/DoneBattleSucced"
    "play: [0-9]+ expect text Animation/Label Lan Qiao经验\\+25"
    "play: quit")
# The client's simulation agreed with the server's result in both fights:
# no key, win or action-count mismatch.
if(log MATCHES "VersifyFightData")
  message(FATAL_ERROR "a verified fight disagrees with the server's result:\n${log}")
endif()

# After the answer to the town's map-loaded report: the formation's two
# changes, the flight to the woods and the lost fight with its relive and
# the HP given back, then the second flight and the won fight, its result
# and the return to town.
peer_log_after_town(after "formation.play")
file(READ "${PEER}/peer.jsonl" peer)
peer_log_steps(order "in 44" "out 1049" "in 43" "out 1043" "in 46" "out 1076" "in 47" "out 1303"
               "in 201" "out 1266" "out 1402" "in 53" "out 1084" "out 1404"
               "in 46" "out 1076" "in 47" "out 1303" "in 201" "out 1266" "out 1402"
               "in 328" "in 45" "out 1050" "in 53" "out 1084")
expect_one_after_another("the requests after the town's" "${after}" ${order})
# A lost fight is neither verified nor rewarded; the relive goes out once.
expect_match_count("the verifications" "\"dir\":\"in\",\"number\":328," "${peer}" 1)
expect_match_count("the result requests" "\"dir\":\"in\",\"number\":45," "${peer}" 1)
expect_match_count("the returns to town" "\"dir\":\"in\",\"number\":53," "${peer}" 2)
# The hero moved to place 5; the pill in slot 0; the relive as dead; the
# verification of the won fight with its key and the model's count; the
# return with the charm as no death.
expect_kept_members("place.json|1OD|77001" "place.json|2PX|5" "place.json|3CE|0"
    "restore.json|1ID|1001" "restore.json|2IX|0" "relive.json|1DE|1"
    "verify.json|1KY|63" "verify.json|2WN|1" "verify.json|3RS|${won_rounds}"
    "result_request.json|8KY|63" "return_city.json|1DE|0")
# Both fights start with the hero; the second with the HP the server gave
# it back after the first.
foreach(kept lost_start won_start)
  file(READ "${PEER}/${kept}.json" body)
  string(JSON hero ERROR_VARIABLE missing GET "${body}" 7HD 0 1HD)
  string(JSON hp ERROR_VARIABLE missing GET "${body}" 7HD 0 2HP 0)
  if(NOT hero STREQUAL "77001" OR NOT hp STREQUAL "300")
    message(FATAL_ERROR "${kept}.json does not start the fight with hero 77001 at 300 HP: ${body}")
  endif()
endforeach()
message(STATUS "tervalo --play formation.play: the formation set in town, a verified fight lost and one won by the revived hero")
