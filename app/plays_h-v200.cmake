# The tea guest beside the tea house: its visit screen's refusal while a
# food is missing, the twelfth food given and the reward taken, then the
# guest's next visit (visit_reward_run.cmake).
add_test(NAME tervalo_play_takes_the_tea_guests_reward
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/visit-reward-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DREWARD_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/visit_reward_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/visit_item_chars.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/visit_reward.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/visit_reward_run.cmake)
