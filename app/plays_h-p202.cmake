# The pet screens on the pets character: the town's pet button, the basis
# promotion with a pack pet and the lock (pets_run.cmake with SCREENS).
add_test(NAME tervalo_play_pet_screens_promote_and_lock
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/pet-screens-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/pet_screens.play -DSCREENS=ON
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/pets_run.cmake)
