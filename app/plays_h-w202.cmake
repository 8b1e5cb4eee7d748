# The treasure house from the town's HUD beside the scripted server: the
# dig screen, a dig, the boxes opened on their reels, the treasure bag's
# exchange and the ranking (thouse_run.cmake).
add_test(NAME tervalo_play_digs_in_the_treasure_house
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/thouse-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DTHOUSE_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/thouse_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/thouse.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/thouse_run.cmake)
# The wine house from the town's building beside the scripted server: the
# tavern's heroes at their seats, a refresh that seats others, a night at the inn
# and the way home (wine_run.cmake).
add_test(NAME tervalo_play_visits_the_wine_house
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/wine-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DWINE_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/wine_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DBODIES=${PROJECT_SOURCE_DIR}/tests/fixtures/message_bodies.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/wine.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/wine_run.cmake)
