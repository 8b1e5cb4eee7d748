# Runs the client with --play tests/fixtures/travel.play beside the scripted
# game server: world_peer.txt's login road continued by
# travel_world_peer.txt, on the fight character of
# tests/fixtures/char_transfer.py fight (the woods, world map 3001, known
# and open in its fog of war). No developer command: the role leaves the
# main town by the world map's exploration button, the woods' entry of the
# exploration list and the search screen's start; the flight request names
# the woods with a fresh exploration map, the granted flight changes the
# land to their scene, the map-loaded report names them and the client
# enters the exploration state.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DTRAVEL_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P travel_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
record_peer_folder(fight)
file(READ "${PEER_SCRIPT}" road)
file(READ "${TRAVEL_PEER}" more)
file(WRITE "${PEER}/travel_peer.txt" "${road}\n${more}")
play_beside_peer("${PEER}/travel_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}")
if(log MATCHES "developer command")
  message(FATAL_ERROR "travel.play: a developer command ran:\n${log}")
endif()
expect_in_order("travel.play" FIRST "${log}"
    "MainRole: EnterMainCity"
    "play: [0-9]+ press Button_ExperienceMeu"
    "play: [0-9]+ wait screen WorldMap"
    "play: [0-9]+ wait screen WorldExportMap"
    "play: [0-9]+ wait screen HeroSearch"
    "play: [0-9]+ wait reply 1076"
    "play: [0-9]+ wait reply 1077"
    "play: [0-9]+ wait state eProbe"
    "play: quit")

# After the answer to the town's map-loaded report: the woods' flight, the
# position report of the land change and the woods' map-loaded report, each
# answered.
file(READ "${PEER}/peer.jsonl" peer)
text_from(after "${peer}" "\"dir\":\"out\",\"number\":1077," "the town's map-loaded report was never answered")
string(SUBSTRING "${after}" 1 -1 after)
expect_in_order("the requests after the town's" FIRST "${after}"
    "\"dir\":\"in\",\"number\":46,"
    "\"dir\":\"out\",\"number\":1076,"
    "\"dir\":\"in\",\"number\":205,"
    "\"dir\":\"in\",\"number\":47,"
    "\"dir\":\"out\",\"number\":1077,")
expect_kept_members("fly.json|1MD|3001" "fly.json|2NP|1" "map_loaded.json|1MD|3001")
message(STATUS "tervalo --play travel.play: the role leaves the town by the world map and reaches the woods")
