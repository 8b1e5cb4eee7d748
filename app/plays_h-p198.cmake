# The formation road beside the scripted server: the formation set from the
# main town, a verified fight in the woods lost and the relive, the hero
# given back its HP fighting and winning the next one, the booty back in
# town (formation_run.cmake).
add_test(NAME tervalo_play_sets_the_formation_and_fights_in_the_woods
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/formation-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DFORMATION_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/formation_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/formation.play
                 -DMODEL=${PROJECT_SOURCE_DIR}/tests/fixtures/fight_float32_verified.py
                 -DLOST_FIGHT=${PROJECT_SOURCE_DIR}/tests/fixtures/verified/woods_lost.json
                 -DWON_FIGHT=${PROJECT_SOURCE_DIR}/tests/fixtures/verified/woods_won.json
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/formation_run.cmake)
set_tests_properties(tervalo_play_sets_the_formation_and_fights_in_the_woods PROPERTIES TIMEOUT 300)
