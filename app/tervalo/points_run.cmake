# Runs the client with --play tests/fixtures/points.play beside the
# scripted game server: world_peer.txt's login road continued by
# points_world_peer.txt, on the character of
# tests/fixtures/hero_detail_chars.py points (the main hero with three
# attribute points to spend). The hero detail screen's attribute-point
# page plans them by a hold of the constitution's plus, its add button
# sends request 22 with the plan and the server's 1022 takes the points.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DPOINTS_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P points_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(points "${POINTS_PEER}" points_peer.txt log)
expect_in_order("points.play" FIRST "${log}"
    "play: [0-9]+ press Hero/Grid_HeroInfo/77001/Sprite_HeroBg"
    "play: [0-9]+ press HeroDetail/Button_AddPoint"
    "play: [0-9]+ hold HeroDetail/Button_Add_Gengu"
    "play: [0-9]+ expect text HeroDetail/Label_AddDef \\+4"
    "play: [0-9]+ press HeroDetail/Button_Add\n"
    "play: [0-9]+ wait reply 1022"
    "play: [0-9]+ expect text HeroDetail/Label_F1_GenGu 13"
    "play: quit")

# One request, sent only on the add button, and its answer.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":22,"
    "\"dir\":\"out\",\"number\":1022,")
# What it asked: the main hero, the three points in constitution alone.
expect_kept_members("add_point_request.json|1HD|77001")
file(READ "${PEER}/add_point_request.json" body)
string(JSON count LENGTH "${body}" 2BR)
if(NOT count EQUAL 9)
  message(FATAL_ERROR "add_point_request.json: 2BR has ${count} entries, not 9: ${body}")
endif()
foreach(at RANGE 8)
  string(JSON got GET "${body}" 2BR ${at})
  set(want 0)
  if(at EQUAL 3)
    set(want 3)
  endif()
  if(NOT got EQUAL want)
    message(FATAL_ERROR "add_point_request.json: 2BR[${at}] is ${got}, not ${want}: ${body}")
  endif()
endforeach()
message(STATUS "tervalo --play points.play: a hold plans the three points, the add button sends them once and the server's answer takes them")
