# A careless player's runs beside the scripted server (careless_run.cmake),
# one share each: a fight's start touched twice and walked back to while it
# waits, then a quit in the fight and a new login; purchases answered late
# while the bag or the hero page is open; the tower's challenge pressed
# twice.
foreach(part fight late tower)
  add_test(NAME tervalo_play_careless_${part}
           COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                   -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                   -DDIR=${CMAKE_CURRENT_BINARY_DIR}/careless-${part}-run -DPART=${part}
                   -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                   -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                   -DPEERS=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer
                   -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                   -DFIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/careless_run.cmake)
endforeach()
set_tests_properties(tervalo_play_careless_fight PROPERTIES TIMEOUT 300)
