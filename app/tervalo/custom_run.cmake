# Runs the client with --play tests/fixtures/custom.play beside the scripted
# game server: world_peer.txt's login road continued by
# custom_world_peer.txt, on the character of tests/fixtures/char_transfer.py
# custom (a main hero at the own-skill page's gate, three sabre books of
# quality 6 and the cost items in the bag). The hero detail screen's
# own-skill page takes the three books and sends request 70 with their only
# ids and the hero; the server's compressed 1125 registers the made skill,
# whose naming screen opens once the creation effect has run; a name with a
# colon is refused at the client, and the name typed then goes out in
# request 71 as escaped JSON text, which the server's 1126 gives the skill.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCUSTOM_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P custom_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(custom "${CUSTOM_PEER}" custom_peer.txt log)
expect_in_order("custom.play" FIRST "${log}"
    "play: [0-9]+ press Hero/Grid_HeroInfo/77001/Sprite_HeroBg"
    "play: [0-9]+ press HeroDetail/Button_CustomSkill"
    "play: [0-9]+ press HeroDetail/HeroCustomSkill/Button_Custom"
    "play: [0-9]+ press HeroDetail/HeroCustomSkill/Grid_SelCustomSkill/7303"
    "play: [0-9]+ wait reply 1125"
    "play: [0-9]+ press CustomSkill/ackCustomSkill/Button_Yes"
    "play: [0-9]+ wait reply 1126"
    "play: quit")

# One making and one naming: the refused press and the one without books
# sent nothing.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":70,"
    "\"dir\":\"out\",\"number\":1125,"
    "\"dir\":\"in\",\"number\":71,"
    "\"dir\":\"out\",\"number\":1126,")
# What they asked: the three books in cell order for the main hero; the
# made skill's only id and the name, its quote escaped in the JSON text.
file(READ "${PEER}/made_request.json" made)
string(JSON books GET "${made}" 1MD)
string(JSON count LENGTH "${made}" 1MD)
foreach(at 0 1 2)
  math(EXPR want "7301 + ${at}")
  string(JSON got GET "${made}" 1MD ${at})
  if(NOT count EQUAL 3 OR NOT got STREQUAL "${want}")
    message(FATAL_ERROR "made_request.json: the books are ${books}, not 7301, 7302, 7303: ${made}")
  endif()
endforeach()
expect_kept_members(
    "made_request.json|2HD|77001"
    "rename_request.json|1OD|7310")
file(READ "${PEER}/rename_request.json" rename)
string(FIND "${rename}" "\"Crane\\\"Wing\"" escaped)
if(escaped EQUAL -1)
  message(FATAL_ERROR "rename_request.json does not carry the name as escaped JSON text: ${rename}")
endif()
execute_process(COMMAND "${PYTHON}" -c
                        "import json, sys; print(json.load(open(sys.argv[1], encoding='utf-8'))['2NE'] == 'Crane\"Wing')"
                        "${PEER}/rename_request.json"
                OUTPUT_VARIABLE decoded OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT decoded STREQUAL "True")
  message(FATAL_ERROR "python3's json does not read the name Crane\"Wing from rename_request.json: ${rename}")
endif()
message(STATUS "tervalo --play custom.play: three books make an own skill, shown after the creation effect under the server's name, and the typed name renames it")
