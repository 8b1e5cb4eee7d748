# Dice Liu's street game, reached the player's way on the bundled content
# (gamble_run.cmake on the character of tests/fixtures/gamble_chars.py): a
# search with the woods' bait (222) brings his game on the woods (1333), the
# server's stall there (1265) touched, a bet on big won and one on small
# lost (226, 1337), each round taking his element off the map (49, 1079)
# and showing dice that fit the outcome, and the game left (225, 1336).
add_test(NAME tervalo_play_bets_at_the_dice_stall
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/tervalo_play_bets_at_the_dice_stall
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/gamble_chars.py
                 -DRECORD=gamble -DREQUESTS=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/gamble_world_peer.txt
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/gamble.play
                 "-DFRAMES=in:222:1,out:1333,in:46,out:1076,out:1265:3,in:226:2,out:1337,in:49,out:1079,in:226,out:1337,in:49,in:225:1,out:1336,in:49:3"
                 "-DKEPT=search.json|1SD/0|8101,bet_big.json|1SD|9600,bet_big.json|2ND|9600,bet_big.json|3BG|1,bet_small.json|1SD|9600,bet_small.json|2ND|9601,bet_small.json|3BG|0,close_dubo.json|1SD|9600,close_dubo.json|2ND|9600,close_dubo.json|3CE|1,del_element.json|2MD|9603,del_element.json|3CL|0"
                 -DROUNDS=big_won,small_lost
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/gamble_run.cmake)

# The same road on a role with 50 silver: the bet of 100 closes the screen
# with the shortfall, and neither the bet nor the element's removal goes out.
tervalo_growth_play(tervalo_play_is_short_of_a_bet_at_the_dice_stall gamble_poor gamble_world_peer.txt
                    gamble_poor.play "in:222:1,out:1333,out:1265:1,in:226:0,in:49:0,in:225:0"
                    CHARS gamble_chars.py)
