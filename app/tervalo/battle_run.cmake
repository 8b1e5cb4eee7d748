# Runs the client with --play tests/fixtures/battle.play beside the scripted
# game server: world_peer.txt's login road continued by
# battle_world_peer.txt, on the fight character of
# tests/fixtures/char_transfer.py fight (the main hero armed and alone in
# the formation, the woods known to its fog of war). With the developer
# tools on, the command /flytomap 3001 given at world entry flies the role
# from the main town to the woods (world map 3001, an exploration map of the
# bundled tables): the flight request names the woods, the granted flight
# changes the land to their scene, the map-loaded report names them, the
# client enters the exploration state and the woods' monster point 401
# (monster 101 of its scene point 301) stands there for the role to touch.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DBATTLE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P battle_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
record_peer_folder(fight)
file(READ "${PEER_SCRIPT}" road)
file(READ "${BATTLE_PEER}" more)
file(WRITE "${PEER}/battle_peer.txt" "${road}\n${more}")
play_beside_peer("${PEER}/battle_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}" --developer
                 "--dev-command=/flytomap 3001")
expect_in_order("battle.play" FIRST "${log}"
    "MainRole: EnterMainCity"
    "tervalo: developer command /flytomap 3001 ran"
    "play: [0-9]+ wait reply 1077"
    "play: [0-9]+ wait state eProbe"
    "play: [0-9]+ the main role touches 401 from"
    "play: quit")

# After the answer to the town's map-loaded report: the woods' flight, the
# report of the land change and the woods' map-loaded report, each
# answered.
file(READ "${PEER}/peer.jsonl" peer)
text_from(after "${peer}" "\"dir\":\"out\",\"number\":1077," "the town's map-loaded report was never answered")
# Past the town's answer itself.
string(SUBSTRING "${after}" 1 -1 after)
expect_in_order("the requests after the town's" FIRST "${after}"
    "\"dir\":\"in\",\"number\":46,"
    "\"dir\":\"out\",\"number\":1076,"
    "\"dir\":\"in\",\"number\":205,"
    "\"dir\":\"in\",\"number\":47,"
    "\"dir\":\"out\",\"number\":1077,")
expect_kept_members("fly.json|1MD|3001" "fly.json|2NP|1" "map_loaded.json|1MD|3001")
message(STATUS "tervalo --play battle.play: the role flies from the town to the woods and reaches their monster point")
