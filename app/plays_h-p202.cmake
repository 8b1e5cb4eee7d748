# The pet screens on the pets character: the town's pet button, the basis
# promotion with a pack pet and the lock (pets_run.cmake with SCREENS).
add_test(NAME tervalo_play_pet_screens_promote_and_lock
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/pet-screens-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/pet_screens.play -DMODE=screens
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/pets_run.cmake)

# The pet map from the town's pet-map building: the entry, the flight to the
# pet map and a search at the spot the server gives (pets_run.cmake).
add_test(NAME tervalo_play_pet_map_from_its_building
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/pet-map-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/pet_map.play -DMODE=map
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/pets_run.cmake)

# The ranking screen after world entry: the tower list from the tower
# screen, the level list with its medals (rank_run.cmake).
add_test(NAME tervalo_play_rank_lists_with_medals
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/rank-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DRANK_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/rank_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/rank.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/rank_run.cmake)

# The tournament's formation screen in the ready hour: the chosen hero's
# place lit, the hero moved to another place (tourn_pos_run.cmake).
add_test(NAME tervalo_play_tourn_formation_moves_a_hero
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/tourn-pos-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DTOURN_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/tourn_world_peer.txt
                 -DPOS_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/tourn_pos_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DTOURN_BODIES=${PROJECT_SOURCE_DIR}/tests/fixtures/tourn_bodies.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/tourn_pos.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/tourn_pos_run.cmake)
