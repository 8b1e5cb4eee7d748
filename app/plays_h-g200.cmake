# A new player's first world entry: the bag's guide, its overlay over each
# step's widget, the taps that carry the steps out and the marker the server
# hears (guide_run.cmake).
add_test(NAME tervalo_play_leads_a_new_player_through_the_guide
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/guide-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DGUIDE_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/guide_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/guide.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/guide_run.cmake)
# The town's trigger zones walked through: the quest zone's check, the area
# zone, the town quest's waypoints and the intro cut scene (zones_run.cmake).
add_test(NAME tervalo_play_walks_through_the_town_trigger_zones
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/zones-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DZONES_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/zones_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/zones.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/zones_run.cmake)
