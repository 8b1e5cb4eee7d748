# The woods (world map 3001, an exploration map of the bundled tables)
# reached the player's way beside the scripted game server: world_peer.txt's
# login road continued by woods_world_peer.txt, on the fight character of
# tests/fixtures/char_transfer.py. No developer command. CHECK names the run:
#   - mechanisms (tests/fixtures/woods_mechanisms.play): the sliding route
#     goes round its points by itself; the role's walk moves the raft off
#     and springs the trap;
#   - reveal (tests/fixtures/woods_reveal.play): the walk reveals the map
#     points within half the role's view, and the game's save keeps only
#     those in its fog-of-war block (savetool's dump of the save);
#   - points (tests/fixtures/woods_points.play, with -DPOINTS_PEER): the
#     chest picked up with one delete, the ferry's question to go back to
#     the town, the bandit chief's fight.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DWOODS_PEER=... -DCHAR_TRANSFER=... -DSAVETOOL=... -DPLAY=... -DCHECK=...
#         -P woods_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")

record_peer_folder(fight)
file(READ "${PEER_SCRIPT}" road)
file(READ "${WOODS_PEER}" more)
if(POINTS_PEER)
  file(READ "${POINTS_PEER}" points_rules)
  string(APPEND more "\n${points_rules}")
endif()
file(WRITE "${PEER}/woods_peer.txt" "${road}\n${more}")
play_beside_peer("${PEER}/woods_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}")
get_filename_component(name "${PLAY}" NAME)
if(log MATCHES "developer command")
  message(FATAL_ERROR "${name}: a developer command ran:\n${log}")
endif()

# The server: the flight to the woods, its map loading, then the walk's
# moves, in that order.
file(READ "${PEER}/peer.jsonl" peer)
text_from(after "${peer}" "\"dir\":\"out\",\"number\":1077," "${name}: the town's map-loaded report was never answered")
text_from(flight "${after}" "\"dir\":\"in\",\"number\":46," "${name}: no flight was asked for after the town's map loading")
expect_in_order("${name}: the flight" FIRST "${flight}"
    "\"dir\":\"out\",\"number\":1076," "\"dir\":\"in\",\"number\":47," "\"dir\":\"out\",\"number\":1077,")
text_from(woods "${flight}" "\"dir\":\"out\",\"number\":1077," "${name}: the woods' map-loaded report was never answered")
expect_in_order("${name}: the walk in the woods" FIRST "${woods}" "\"dir\":\"in\",\"number\":141,")
expect_kept_members("fly.json|1MD|3001")

if(CHECK STREQUAL "mechanisms")
  expect_in_order("${name}" FIRST "${log}"
      "play: [0-9]+ wait state eProbe"
      "play: [0-9]+ wait place WoodsRoute 10 1"
      "play: [0-9]+ wait place WoodsRoute 12 1"
      "play: [0-9]+ wait place WoodsRoute 10 3"
      "play: [0-9]+ the main role walks from \\(12.50, 8.00\\) to \\(3.25, 8.25\\)"
      "play: [0-9]+ expect node mdl_woods_mechanisms/WoodsTrap inactive"
      "play: [0-9]+ wait place WoodsRaft 9 2"
      "play: quit")
  message(STATUS "tervalo --play ${name}: the route goes round, the role's walk moves the raft and springs the trap")
elseif(CHECK STREQUAL "reveal")
  expect_in_order("${name}" FIRST "${log}"
      "play: [0-9]+ wait state eProbe"
      "play: [0-9]+ expect text NameParent/樵夫"
      "play: [0-9]+ the main role stands at \\(3.25, 8.25\\)"
      "play: [0-9]+ save"
      "play: quit")
  execute_process(COMMAND "${SAVETOOL}" dump "${DATA}/save/charinfo.bytes"
                  RESULT_VARIABLE code OUTPUT_VARIABLE dump ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: savetool dump exited with ${code}: ${dump}${err}")
  endif()
  # The bandit camp beside the born point and the woodcutter's hut passed
  # on the walk; not the hunter's shed 12 away.
  if(NOT dump MATCHES "\nfog map 3001 masked 401 2001\n")
    message(FATAL_ERROR "${name}: the saved fog of war of the woods is not the two near points:\n${dump}")
  endif()
  message(STATUS "tervalo --play ${name}: the walk reveals the near points only and the save keeps them")
elseif(CHECK STREQUAL "points")
  # One delete of the chest, answered, before the chief's fight.
  expect_in_order("${name}: the points" FIRST "${woods}"
      "\"dir\":\"in\",\"number\":49," "\"dir\":\"out\",\"number\":1079,"
      "\"dir\":\"in\",\"number\":201," "\"dir\":\"out\",\"number\":1266,")
  expect_match_count("${name}: the chest's delete" "\"dir\":\"in\",\"number\":49," "${peer}" 1)
  expect_kept_members("delete_chest.json|1OD|9400" "delete_chest.json|2MD|9400")
  expect_in_order("${name}" FIRST "${log}"
      "play: [0-9]+ wait state eProbe"
      "play: [0-9]+ the main role walks from [^\n]* to \\(18.25, 4.25\\)"
      "play: [0-9]+ wait reply 1079"
      "play: [0-9]+ expect text MessageBox/Label_MessageInfo"
      "play: [0-9]+ the main role touches 山贼头领"
      "play: [0-9]+ wait state eFight"
      "play: quit")
  message(STATUS "tervalo --play ${name}: the chest is picked up once, the ferry asks, the chief's fight starts")
else()
  message(FATAL_ERROR "woods_run.cmake: CHECK is mechanisms, reveal or points, not ${CHECK}")
endif()
