# Runs the client with --play tests/fixtures/gate.play beside the scripted
# game server: world_peer.txt's login road continued by gate_world_peer.txt,
# on the gate character of tests/fixtures/town_chars.py, whose game clock
# stands at 2985. The role walks into the town's east gate (row 1001 of
# csv/MapCollider, open from 3000 to 3599) while it is shut, twice: the
# barrier stands, each try shows the refusal once and puts the role back
# outside. When the clock
# reaches the window the barrier goes and the role walks through, with no
# second refusal; the gate asks the server nothing.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DGATE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P gate_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(gate "${GATE_PEER}" gate_peer.txt log)
expect_in_order("gate.play" FIRST "${log}"
    "play: [0-9]+ expect node mdl_gate_east/barrier active"
    "play: [0-9]+ move 14.8 8"
    "进入碰撞mdl_gate_east"
    "play: [0-9]+ expect text Animation/Label The east gate opens at the ninth hour"
    "play: [0-9]+ move 14.8 8"
    "进入碰撞mdl_gate_east"
    "play: [0-9]+ the main role stands at \\(1[34]\\.[0-9]+,"
    "play: [0-9]+ expect text Animation/Label The east gate opens at the ninth hour"
    "play: [0-9]+ expect node mdl_gate_east/barrier inactive"
    "play: [0-9]+ move 18 8"
    "离开碰撞mdl_gate_east"
    "play: quit")
# Each try is refused once, and none after the window opened.
text_from(after "${log}" "expect text Animation/Label The east gate opens" "the refusal was never shown")
expect_match_count("the refusals from the first on" "The east gate opens at the ninth hour" "${after}" 2)
text_from(open "${log}" "expect node mdl_gate_east/barrier inactive" "the gate never opened")
expect_match_count("the refusals after the window opened" "The east gate opens at the ninth hour" "${open}" 0)
# The gate is the client's own: from the map's answer on, no flight and no
# return is asked for.
peer_log_from(47 world)
foreach(number 124 53 46)
  string(FIND "${world}" "\"dir\":\"in\",\"number\":${number}," asked)
  if(NOT asked EQUAL -1)
    message(FATAL_ERROR "the gate run asked for ${number}:\n${world}")
  endif()
endforeach()
message(STATUS "tervalo --play gate.play: the east gate refuses the role before its window and lets it through once the game clock reaches it")
