# The woods' mechanisms, the reveal of its map points and its hand-placed
# points (the forest chest picked up with one delete, the ferry's question
# to go back to the town declined, the bandit chief's fight), each on the
# player's road from the town beside the scripted server (woods_run.cmake).
foreach(run mechanisms reveal points)
  set(more "")
  if(run STREQUAL "mechanisms")
    set(name tervalo_play_meets_the_woods_mechanisms)
  elseif(run STREQUAL "reveal")
    set(name tervalo_play_reveals_the_woods_points_as_the_role_walks)
  else()
    set(name tervalo_play_meets_the_woods_chest_ferry_and_chief)
    set(more ${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/woods_points_peer.txt)
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                   -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                   -DDIR=${CMAKE_CURRENT_BINARY_DIR}/woods-${run}-run
                   -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                   -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                   -DWOODS_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/woods_world_peer.txt -DPOINTS_PEER=${more}
                   -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/char_transfer.py
                   -DSAVETOOL=$<TARGET_FILE:savetool>
                   -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/woods_${run}.play -DCHECK=${run}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/woods_run.cmake)
endforeach()
