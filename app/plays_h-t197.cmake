# The town's travel point beside the scripted server: its travel button
# refused, then the walk into its volume granted into the ferry house, with
# the position logs of both (ferry_run.cmake).
add_test(NAME tervalo_play_takes_the_ferry_house_travel_point
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/ferry-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DFERRY_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/ferry_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/ferry.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/ferry_run.cmake)
# The town's east gate beside the scripted server: shut before its game-clock
# window with its refusal, open once the clock reaches it (gate_run.cmake).
add_test(NAME tervalo_play_passes_the_east_gate_in_its_hour
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/gate-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DGATE_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/gate_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/town_chars.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/gate.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/gate_run.cmake)
# The town's tea house beside the scripted server: its visit screen gives a
# food from the bag, which the server takes (teahouse_run.cmake).
add_test(NAME tervalo_play_gives_food_at_the_tea_house
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/teahouse-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DTEAHOUSE_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/teahouse_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/town_chars.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/teahouse.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/teahouse_run.cmake)
# The peach maps from the world map beside the scripted server: the
# carousel's entries and the free trip asked for (peach_run.cmake).
add_test(NAME tervalo_play_takes_a_peach_trip_from_the_world_map
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/peach-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DPEACH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/peach_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/town_chars.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/peach.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/peach_run.cmake)
