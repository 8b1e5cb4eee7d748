# The long session beside one scripted game server (session_run.cmake): a
# new player's first run through the game on a fresh data folder, saved,
# and a second run on the same folders that logs the saved account in and
# finds what the first did.
add_test(NAME tervalo_play_long_session_and_its_return
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/session-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DSESSION_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/session_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DQUEST_FRAMES=${PROJECT_SOURCE_DIR}/tests/fixtures/quest_frames.py
                 -DBODIES=${PROJECT_SOURCE_DIR}/tests/fixtures/message_bodies.py
                 -DSESSION_FIRST=${PROJECT_SOURCE_DIR}/tests/fixtures/session_first.play
                 -DSESSION_SECOND=${PROJECT_SOURCE_DIR}/tests/fixtures/session_second.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/session_run.cmake)
set_tests_properties(tervalo_play_long_session_and_its_return PROPERTIES TIMEOUT 600)
