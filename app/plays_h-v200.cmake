# Play runs of the tea guest beside the tea house (visit_reward_run.cmake),
# each on a character of tests/fixtures/visit_item_chars.py and the login
# road of world_peer.txt continued by visit_reward_world_peer.txt.
function(tervalo_visit_item_play name mode play)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                   -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                   -DDIR=${CMAKE_CURRENT_BINARY_DIR}/visit-${mode}-run
                   -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                   -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                   -DREWARD_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/visit_reward_world_peer.txt
                   -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/visit_item_chars.py
                   -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/${play} -DMODE=${mode}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/visit_reward_run.cmake)
endfunction()

# The visit screen's refusal while a food is missing, the twelfth food given
# and the reward taken, then the guest's next visit.
tervalo_visit_item_play(tervalo_play_takes_the_tea_guests_reward reward visit_reward.play)
# All twelve foods given while the guest's errand is under way: the reward
# is held back until the daily reset.
tervalo_visit_item_play(tervalo_play_holds_the_tea_guests_reward_during_its_errand errand visit_errand.play)
