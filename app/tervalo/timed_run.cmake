# Runs the client with --play tests/fixtures/timed_quest.play beside the
# scripted game server: world_peer.txt's login road continued by
# timed_world_peer.txt, on the character of tests/fixtures/char_transfer.py
# quest. Once the town HUD shows the server gives quest 2 (20 seconds to
# finish; its record made by tests/fixtures/quest_frames.py). The player
# opens the bag and stays on it; the one-second clock runs the quest timers
# whatever screen is shown, so the time running out sends 115 for quest 2
# once, while the bag is shown, and the server's 1080 ends the quest.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DTIMED_PEER=... -DCHAR_TRANSFER=... -DQUEST_FRAMES=... -DPLAY=...
#         -P timed_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(quest "${TIMED_PEER}" timed_peer.txt log QUEST_FRAME timed_quest timed_quest_1215.frames)
expect_in_order("timed_quest.play" FIRST "${log}"
    "TaskPoolNet: the record of quest 2 from the server"
    "play: [0-9]+ press GameMain/Button_Store"
    "play: [0-9]+ wait log"
    "GameQuestMgr: the time of quest 2 is up"
    "play: [0-9]+ wait reply 1080"
    "play: quit")

# The server gave the quest, then heard its change request once, and ended it.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"out\",\"number\":1215,"
    "\"dir\":\"in\",\"number\":115,")
expect_kept_members("change_quest.json|1QD|2")
message(STATUS "tervalo --play timed_quest.play: a timed quest runs out on the bag screen and asks the server once")
