# The player's own ways from the main town to the woods (world map 3001, an
# exploration map of the bundled tables) beside the scripted game server:
# world_peer.txt's login road continued by travel_world_peer.txt. No
# developer command; each road ends with the flight request naming the woods
# with a fresh exploration map, the granted flight's land change and its
# position report, the woods' map-loaded report and the exploration state.
#   - tests/fixtures/travel.play on the fight character of
#     tests/fixtures/char_transfer.py (the woods known and open in its fog
#     of war): the world map's woods area, then its exploration button, the
#     woods' entry of the exploration list and the search screen's start;
#   - tests/fixtures/travel_search.play on the travel character (the same,
#     with the woods' bait in its bag): the woods' area lists the woods with
#     the bait, whose search button lays it out on the search screen; the
#     search (222) is answered with an event on the woods (1333).
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DTRAVEL_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -DSEARCH_PLAY=...
#         -P travel_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")

# Plays `play` on the character `record` beside the travel server; the
# client's log must hold `steps` in order (after the town's entry, before
# the woods' exploration state), and the server's log, after its answer to
# the town's map-loaded report, the requests and replies `numbers` ("in 46",
# "out 1076", ...) in order, followed by the woods' flight and map loading.
function(travel_road record play steps numbers)
  record_peer_folder(${record})
  file(READ "${PEER_SCRIPT}" road)
  file(READ "${TRAVEL_PEER}" more)
  file(WRITE "${PEER}/travel_peer.txt" "${road}\n${more}")
  play_beside_peer("${PEER}/travel_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${play}")
  get_filename_component(name "${play}" NAME)
  if(log MATCHES "developer command")
    message(FATAL_ERROR "${name}: a developer command ran:\n${log}")
  endif()
  expect_in_order("${name}" FIRST "${log}"
      "MainRole: EnterMainCity" ${steps}
      "play: [0-9]+ wait reply 1076"
      "play: [0-9]+ wait reply 1077"
      "play: [0-9]+ wait state eProbe"
      "play: quit")
  peer_log_after_town(after "${name}")
  peer_log_steps(order ${numbers} "in 46" "out 1076" "in 205" "in 47" "out 1077")
  expect_in_order("${name}: the messages after the town's" FIRST "${after}" ${order})
  expect_kept_members("fly.json|1MD|3001" "fly.json|2NP|1" "map_loaded.json|1MD|3001")
  set(log "${log}" PARENT_SCOPE)
endfunction()

travel_road(fight "${PLAY}"
    "play: [0-9]+ press Button_ExperienceMeu;play: [0-9]+ wait screen WorldMap;play: [0-9]+ press Sprite_Worldmap/1/Button_City;play: [0-9]+ wait screen WorldExportMap;play: [0-9]+ wait screen HeroSearch;play: [0-9]+ press HeroSearch/Button_ExpBattle"
    "")
# The start pressed twice at once asks for one flight to the woods: after
# the town's answer, one 46.
peer_log_after_town(after "travel.play")
expect_match_count("travel.play's flights to the woods" "\"dir\":\"in\",\"number\":46," "${after}" 1)
message(STATUS "tervalo --play travel.play: the role leaves the town by the world map's exploration list and reaches the woods")

travel_road(travel "${SEARCH_PLAY}"
    "play: [0-9]+ press Button_ExperienceMeu;play: [0-9]+ press Grid_CityList/CityListInfo/Button_GoSearch;play: [0-9]+ wait screen HeroSearch;play: [0-9]+ press HeroSearch/Button_Battle;play: [0-9]+ wait reply 1333"
    "in 222;out 1333")
# The bait's only id in the food slot, the other slots empty.
file(READ "${PEER}/search.json" search)
string(JSON slots ERROR_VARIABLE missing GET "${search}" "1SD")
string(REGEX REPLACE "[ \n]" "" slots "${slots}")
if(NOT slots STREQUAL "[\"8101\",\"0\",\"0\",\"0\",\"0\"]")
  message(FATAL_ERROR "travel_search.play: the search's slots are ${slots}: ${search}")
endif()
# The record had the role inside a town building: the server takes it out
# on the flight (1275, building 0), so in the woods the bandit's touch
# starts the fight.
expect_in_order("travel_search.play: the bandit" FIRST "${log}"
    "play: [0-9]+ wait state eProbe"
    "play: [0-9]+ the main role touches 山贼 from"
    "play: [0-9]+ wait reply 1266"
    "play: [0-9]+ wait state eFight")
peer_log_from(222 after)
expect_peer_frames("travel_search.play: the search, the flight and the fight" "${after}" "222;1333;46;1275;1076;201;1266"
                   "in 222;out 1333;in 46;out 1275;out 1076;in 201;out 1266")
message(STATUS "tervalo --play travel_search.play: the search with the woods' bait flies the role to the woods, where the bandit fights")
