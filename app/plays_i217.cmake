# A walk into the ferry house and the flight from it to the woods beside the
# scripted server: the flight leaves the building, so the bandit camp holds
# its chief and the fight starts (ferry_woods_run.cmake).
add_test(NAME tervalo_play_flies_from_the_ferry_house_to_the_woods_bandit
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/ferry-woods-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DFERRY_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/ferry_world_peer.txt
                 -DFORMATION_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/formation_world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/ferry_woods.play
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/ferry_woods_run.cmake)
set_tests_properties(tervalo_play_flies_from_the_ferry_house_to_the_woods_bandit PROPERTIES TIMEOUT 300)
# The pets' care beside the scripted server: the hero screen's pet slot
# changes the hero's pet, the pet screen raises a pet's blood and releases
# it after its question (pets_run.cmake).
add_test(NAME tervalo_play_pet_care_battle_blood_and_release
         COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                 -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/pet-care-run
                 -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                 -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                 -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                 -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/pet_care.play -DMODE=care
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/pets_run.cmake)
