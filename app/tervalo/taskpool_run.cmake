# Runs the client with --play tests/fixtures/taskpool.play beside the
# scripted game server: world_peer.txt's login road continued by
# taskpool_world_peer.txt, on the character of
# tests/fixtures/char_transfer.py taskpool (a done task without its reward
# in slot 2, a task under way in slot 5). The town HUD's task button opens
# the task pool with the done task first; its reward button sends request
# 31 with slot 2, and after the server's counter (1080) and 1031 the cell
# shows the finish mark.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DTASKPOOL_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P taskpool_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(taskpool "${TASKPOOL_PEER}" taskpool_peer.txt log)
expect_in_order("taskpool.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Button_Task"
    "play: [0-9]+ press TaskPool/TaskPool/ScrollView_TaskPool/Grid_TaskPool/201/Button_Reward"
    "play: quit")

# The server heard one reward request and answered it with the counter and 1031.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":31,"
    "\"dir\":\"out\",\"number\":1080,"
    "\"dir\":\"out\",\"number\":1031,")
# What it asked: the done task's slot.
expect_kept_members("reward_request.json|1TX|2")
message(STATUS "tervalo --play taskpool.play: the task pool opens from the town HUD and takes the done task's reward")
