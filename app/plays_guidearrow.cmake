# The ferry guide's road: its waypoints lead the HUD's arrow ahead of the
# travel volume, which ends the step when reached (guide_arrow_run.cmake).
add_test(NAME tervalo_play_leads_the_guide_arrow_along_the_waypoints
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/guide-arrow-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DGUIDE_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/guide_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/guide_arrow.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/guide_arrow_run.cmake)
