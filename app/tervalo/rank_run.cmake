# Runs the client with --play tests/fixtures/rank.play beside the scripted
# game server: world_peer.txt's login road continued by
# rank_world_peer.txt, on the tower character of
# tests/fixtures/char_transfer.py tower. After world entry the town's tower
# building opens the tower screen and its ranking button the ranking
# screen on the tower list (request 143 kind 10, answered by 1291); the
# level tab asks for the level list (143 kind 1, answered by 1261), whose
# first three places show their medals from the screen's "Rank" atlas; the
# close button goes back to the tower screen. The run logs no error.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DRANK_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P rank_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(tower "${RANK_PEER}" rank_peer.txt log)
expect_match_count("rank.play's errors" "\\[error\\]" "${log}" 0)
expect_in_order("rank.play" FIRST "${log}"
    "MainRole: EnterMainCity"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/build5"
    "play: [0-9]+ press PaTa/Button_PaTaRank"
    "play: [0-9]+ wait reply 1291"
    "play: [0-9]+ press Rank/Button_Level"
    "play: [0-9]+ wait reply 1261"
    "play: [0-9]+ press Rank/Button_CloseAll"
    "play: quit")
# Each list is asked for once, the tower list first, each answered before
# the next is asked for.
peer_log_from(143 after)
expect_in_order("the ranking requests" ONCE "${after}"
    "\"dir\":\"in\",\"number\":143,[^\n]*rank_peer.txt:[0-9]+\"}\n[^\n]*\"dir\":\"out\",\"number\":1291,"
    "\"dir\":\"in\",\"number\":143,[^\n]*rank_peer.txt:[0-9]+\"}\n[^\n]*\"dir\":\"out\",\"number\":1261,")
expect_kept_members("rank_tower.json|1TX|10" "rank_tower.json|2SX|0" "rank_level.json|1TX|1" "rank_level.json|2SX|0")
message(STATUS "tervalo --play rank.play: the ranking screen after world entry shows the tower list and the level list with its medals")
