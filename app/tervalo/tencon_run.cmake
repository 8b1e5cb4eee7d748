# Runs the client with --play tests/fixtures/tencon.play beside the scripted
# game server: world_peer.txt's login road continued by
# tencon_world_peer.txt, on the character of tests/fixtures/char_transfer.py
# tencon (5,000 silver, a main hero of level 20, today's free draw used, 4
# draws towards the first box). The town's library opens the draw screen,
# whose box progress reads the character's counters and follows the
# server's counter update; two one-draws, each request 232 of kind 1
# answered by 1344, reveal the drawn book; the box panel opens below its
# need.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DTENCON_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P tencon_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(tencon "${TENCON_PEER}" tencon_peer.txt log)
expect_in_order("tencon.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/build4"
    "play: [0-9]+ press TenConSkill/SkillBtn/Button_One"
    "play: [0-9]+ press TenConSkill/Panel_TenShowEff/Button_CloseEff"
    "play: [0-9]+ press TenConSkill/SkillDetailInfo/Button_SkillBox"
    "play: quit")

# The server heard two draws, each answered before the next, and no box
# claim.
file(READ "${PEER}/peer.jsonl" peer)
string(REGEX MATCHALL "\"dir\":\"(in|out)\",\"number\":(232|1344|311)," draws "${peer}")
string(REGEX REPLACE "\"dir\":\"([a-z]+)\",\"number\":([0-9]+)," "\\1 \\2" draws "${draws}")
if(NOT draws STREQUAL "in 232;out 1344;in 232;out 1344")
  message(FATAL_ERROR "the draws went \"${draws}\", not two answered 232:\n${peer}")
endif()
# The last draw: one book for silver, outside the tutorial.
expect_kept_members(
    "draw_request.json|1TE|1"
    "draw_request.json|2GE|0")
message(STATUS "tervalo --play tencon.play: the library opens the draw screen, two one-draws reveal the drawn book and the box panel opens below its need")
