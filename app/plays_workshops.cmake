# The making workshops and the bag's item actions on the bundled content.

# The pill room, the brewery and the making NPCs on a character with every
# making skill and their materials: a making of each kind that has one,
# the growing land's recipe book and the stove's level-up
# (workshops_run.cmake).
add_test(NAME tervalo_play_makes_in_every_workshop
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/workshops-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DWORKSHOPS_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/workshops_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/workshops.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/workshops_run.cmake)
set_tests_properties(tervalo_play_makes_in_every_workshop PROPERTIES TIMEOUT 300)
# The item tips' use and sell buttons from the HUD's bag: recipes learnt,
# the pouch opened, an item sold, one thrown away, the locked item's
# refusal (bag_actions_run.cmake).
add_test(NAME tervalo_play_uses_sells_and_destroys_from_the_bag
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/bag-actions-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DBAG_ACTIONS_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/bag_actions_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/bag_actions.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/bag_actions_run.cmake)
