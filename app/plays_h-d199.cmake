# The hero detail screen's pages played beside the scripted game server.

# The attribute-point page on a main hero with three points to spend: a hold
# plans them, the add button sends request 22 and the server's 1022 takes
# them (points_run.cmake).
add_test(NAME tervalo_play_spends_attribute_points
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/points-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DPOINTS_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/points_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/hero_detail_chars.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/points.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/points_run.cmake)
