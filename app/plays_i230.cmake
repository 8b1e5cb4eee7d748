# The fight given up, on the battle road of the woods: the question, No,
# then Yes (asked again while the game's chance fails it), the hero
# reported dead and the return to town (giveup_run.cmake).
add_test(NAME tervalo_play_gives_up_a_fight
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/giveup-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DBATTLE_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/battle_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/give_up.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/giveup_run.cmake)
# The town's travel volume after the server cut the connection: the
# no-network tip and no flight asked for (netcut_run.cmake).
add_test(NAME tervalo_play_walks_into_a_travel_volume_without_a_network
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/netcut-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DNETCUT_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/netcut_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/netcut.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/netcut_run.cmake)
# A restore pill in the woods' fight: set in the formation, used from the
# fight screen (56, 1087) and refused in its cool-down (fight_item_run.cmake).
add_test(NAME tervalo_play_uses_a_restore_pill_in_a_fight
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/fight-item-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DITEM_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/fight_item_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/fight_item.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/fight_item_run.cmake)
