# Waits whose answer is lost or cannot be used (lost_run.cmake), one share
# each: a fight whose rivals cannot stand, refused before its map loads; a
# purchase whose connection closes, and the purchase after it.
foreach(part unplaced dropped)
  add_test(NAME tervalo_play_lost_${part}
           COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                   -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                   -DDIR=${CMAKE_CURRENT_BINARY_DIR}/lost-${part}-run -DPART=${part}
                   -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                   -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                   -DPEERS=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer
                   -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                   -DFIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/lost_run.cmake)
endforeach()
