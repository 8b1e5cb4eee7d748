# Runs the client with --play tests/fixtures/quest.play beside the scripted
# game server: world_peer.txt's login road continued by quest_world_peer.txt,
# on the character of tests/fixtures/char_transfer.py quest (in the town,
# outside every building, no quest taken). The quest NPC stands on its map
# point in the town; the touched NPC's ask screen offers the quest, its talk
# runs to the quest option, which sends request 120 with the quest's row;
# after the server's state (1080) and record (1215, made by
# tests/fixtures/quest_frames.py with zlib and json) the NPC's mark shows
# the quest in progress, and the talk's end sends 119 for the row, answered
# by the next state.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DQUEST_PEER=... -DCHAR_TRANSFER=... -DQUEST_FRAMES=... -DPLAY=...
#         -P quest_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(quest "${QUEST_PEER}" quest_peer.txt log QUEST_FRAME town_quest town_quest_1215.frames)
expect_in_order("quest.play" FIRST "${log}"
    "CNpc: NPC 1001 shows quest mark 1"
    "play: [0-9]+ the main role touches "
    "play: [0-9]+ press NpcAsk/ScrollView_Ask/Grid_Ask/101"
    "play: [0-9]+ press NpcChatDialog/SelectList/ScrollView_Select/Grid_Select/1"
    "TaskPoolNet: the record of quest 1 from the server, requirement 201 at 2"
    "CNpc: NPC 1001 shows quest mark 2"
    "play: quit")

# The server heard the quest request, answered it with the state and the
# record, then heard the row's state request and answered it.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":120,"
    "\"dir\":\"out\",\"number\":1215,"
    "\"dir\":\"in\",\"number\":119,")
# Both named the quest's row of state 0.
expect_kept_members("add_quest.json|1ID|101" "quest_process.json|1ID|101")
message(STATUS "tervalo --play quest.play: the town's quest NPC gives its quest through the ask screen and the talk")
