# Play runs of the collection and visitor screens (collection_run.cmake):
# each on a character of tests/fixtures/collection_chars.py and the login
# road of world_peer.txt continued by the feature's own peer script.
function(tervalo_collection_play name mode peer play)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                   -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                   -DDIR=${CMAKE_CURRENT_BINARY_DIR}/${mode}-run
                   -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                   -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                   -DFEATURE_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/${peer}
                   -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/collection_chars.py
                   -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/${play} -DMODE=${mode}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/collection_run.cmake)
endfunction()

# The codex from the HUD's button (its red dot lit by the hero reward), the
# reward claimed, and the equipment entry the server added.
tervalo_collection_play(tervalo_play_claims_a_codex_reward codex codex_world_peer.txt codex.play)
# An achievement's red dot on the HUD, its screen, the claim of the first
# tier and the second tier shown after it.
tervalo_collection_play(tervalo_play_claims_an_achievement achieve achieve_world_peer.txt achieve.play)
# A wine guest's visit from its town building: the asked wines picked from
# the bag into their slots, handed over, and the guest's leave talk.
tervalo_collection_play(tervalo_play_hands_wine_to_a_visiting_npc visit visit_world_peer.txt visit.play)
# The smith's make operation opens the forge's make tab: two forging
# materials find their recipe and the piece is made.
tervalo_collection_play(tervalo_play_makes_a_piece_at_the_forge make make_world_peer.txt make.play)
