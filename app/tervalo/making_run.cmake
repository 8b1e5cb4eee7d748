# Runs the client with --play tests/fixtures/making.play beside the scripted
# game server: world_peer.txt's login road continued by
# making_world_peer.txt, on the character of tests/fixtures/char_transfer.py
# making (cooking materials in the bag, both cooking recipes learnt). The
# town's kitchen opens the making screen for cooking; three materials
# dropped onto the furnace and "Button_Start" send request 105 after the
# working time with the recipe, count 1, success and the three materials in
# slot order, and the server's 1206 shows the made dish; the recipe book in
# make-all mode sends 218 with both recipes, which 1329 answers.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DMAKING_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P making_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(making "${MAKING_PEER}" making_peer.txt log)
expect_in_order("making.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/build2"
    "play: [0-9]+ drop LiveSkillEx/SelMaterialList/ScrollView_Material/Grid_Material/3203"
    "play: [0-9]+ press LiveSkillEx/LianDanInfo/Button_Start"
    "play: [0-9]+ press LiveSkillEx/DanFangInfo/Button_AllMake"
    "play: quit")

# The server heard one making and then one make-all, and answered each.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":105,"
    "\"dir\":\"out\",\"number\":1206,"
    "\"dir\":\"in\",\"number\":218,"
    "\"dir\":\"out\",\"number\":1329,")
# What they asked: recipe 3101 once, made, from the three materials in slot
# order; then both recipes once each.
expect_kept_members(
    "make_request.json|1LE|3"
    "make_request.json|2RD|3101"
    "make_request.json|3NT|1"
    "make_request.json|4SD|1"
    "all_make_request.json|1LE|3")
foreach(check "make_request.json;5MT;0;3201" "make_request.json;5MT;1;3202" "make_request.json;5MT;2;3203"
              "all_make_request.json;2AE;0;3101" "all_make_request.json;2AE;1;3102")
  list(GET check 0 kept)
  list(GET check 1 key)
  list(GET check 2 index)
  list(GET check 3 want)
  file(READ "${PEER}/${kept}" body)
  string(JSON got ERROR_VARIABLE missing GET "${body}" "${key}" ${index} "1PE")
  string(JSON count ERROR_VARIABLE missing GET "${body}" "${key}" ${index} "2PE")
  if(NOT got STREQUAL want OR NOT count STREQUAL "1")
    message(FATAL_ERROR "${kept}: ${key}[${index}] is ${got} x ${count}, not ${want} x 1: ${body}")
  endif()
endforeach()
file(READ "${PEER}/make_request.json" body)
string(JSON materials LENGTH "${body}" "5MT")
if(NOT materials EQUAL 3)
  message(FATAL_ERROR "make_request.json: ${materials} materials, not 3: ${body}")
endif()
message(STATUS "tervalo --play making.play: the kitchen opens the making screen, makes a dish from three dropped materials and makes all of two recipes")
