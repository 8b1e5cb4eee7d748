# Runs the client with --play tests/fixtures/workshops.play beside the
# scripted game server: world_peer.txt's login road continued by
# workshops_world_peer.txt, on the character of
# tests/fixtures/char_transfer.py makers (every making skill at level 1,
# the pill, wine and cooking recipes learnt, the materials in the bag).
# The pill room (building type LianDan) and the brewery (NiangJiu) open the
# making screen for pills and brewing, and the making NPCs' operations
# (LianDan, DiaoZhuo, PengRen, ZhongZhi, NiangJiu) open it for pills,
# carving, cooking, the growing land and brewing. A making from three
# dropped materials sends request 105 with the workshop, the recipe, count
# 1, success and the materials in slot order; the stove's level-up sends
# 219 for cooking.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DWORKSHOPS_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P workshops_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(makers "${WORKSHOPS_PEER}" workshops_peer.txt log)
expect_in_order("workshops.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/build9201"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/build9202"
    "play: [0-9]+ press NpcAsk/ScrollView_Ask/Grid_Ask/701"
    "play: [0-9]+ press NpcAsk/ScrollView_Ask/Grid_Ask/702"
    "play: [0-9]+ press NpcAsk/ScrollView_Ask/Grid_Ask/703"
    "play: [0-9]+ press LiveSkillEx/ZaoTaiInfo/Button_ZaoTaiLevelUp"
    "play: [0-9]+ press NpcAsk/ScrollView_Ask/Grid_Ask/704"
    "play: [0-9]+ wait node LiveSkillEx/DanFangInfo/ScrollView_DanFang/Grid_DanFang/5014"
    "play: [0-9]+ press NpcAsk/ScrollView_Ask/Grid_Ask/705"
    "play: quit")
expect_no_error("workshops.play" "${log}")

# The server heard the pill, the wine, the carving, the stove and the dish,
# in that order, and answered each.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" FIRST "${peer}"
    "\"dir\":\"in\",\"number\":105,"
    "\"dir\":\"out\",\"number\":1206,"
    "\"dir\":\"in\",\"number\":105,"
    "\"dir\":\"out\",\"number\":1206,"
    "\"dir\":\"in\",\"number\":105,"
    "\"dir\":\"out\",\"number\":1206,"
    "\"dir\":\"in\",\"number\":219,"
    "\"dir\":\"out\",\"number\":1330,"
    "\"dir\":\"in\",\"number\":105,"
    "\"dir\":\"out\",\"number\":1206,")
expect_match_count("the makings" "\"dir\":\"in\",\"number\":105," "${peer}" 4)
expect_match_count("the stove's level-ups" "\"dir\":\"in\",\"number\":219," "${peer}" 1)
# What each making asked: its workshop's recipe once, made, and its
# materials in slot order.
expect_kept_members(
    "pills_make.json|2RD|5011" "pills_make.json|3NT|1" "pills_make.json|4SD|1"
    "wine_make.json|2RD|5012" "wine_make.json|3NT|1"
    "carving_make.json|2RD|5013" "carving_make.json|3NT|1"
    "cooking_make.json|2RD|3101" "cooking_make.json|3NT|1"
    "tool_request.json|1LE|3")
foreach(check "pills_make.json;5001;5002" "wine_make.json;5003;5004" "carving_make.json;5005;5006"
              "cooking_make.json;3201;3202")
  list(GET check 0 kept)
  list(GET check 1 first)
  list(GET check 2 second)
  file(READ "${PEER}/${kept}" body)
  string(JSON a ERROR_VARIABLE missing GET "${body}" "5MT" 0 "1PE")
  string(JSON b ERROR_VARIABLE missing GET "${body}" "5MT" 1 "1PE")
  if(NOT a STREQUAL first OR NOT b STREQUAL second)
    message(FATAL_ERROR "${kept}: materials ${a}, ${b}, not ${first}, ${second}: ${body}")
  endif()
endforeach()
message(STATUS "tervalo --play workshops.play: the pill room, the brewery and the five making NPCs open their makings; a pill, a wine, a carving and a dish made, the stove raised")
