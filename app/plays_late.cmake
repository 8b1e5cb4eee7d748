# Answers that come late or refuse, beside the scripted server whose hold
# lines make them late (late_run.cmake): each acts on what it names and
# leaves nothing stuck.
function(tervalo_late_play name mode record chars play)
  cmake_parse_arguments(arg "" "DROP" "PEERS" ${ARGN})
  set(peers "")
  foreach(peer ${arg_PEERS})
    list(APPEND peers ${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/${peer})
  endforeach()
  string(REPLACE ";" "|" peers "${peers}")
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                   -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                   -DDIR=${CMAKE_CURRENT_BINARY_DIR}/late-${mode}-run
                   -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                   -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                   -DFEATURE_PEERS=${peers} -DDROP=${arg_DROP}
                   -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/${chars}
                   -DBODIES=${PROJECT_SOURCE_DIR}/tests/fixtures/message_bodies.py
                   -DRECORD=${record} -DMODE=${mode}
                   -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/${play}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/late_run.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# Confirmed points whose answer comes after the player looked at another
# hero go to the hero the answer names.
tervalo_late_play(tervalo_play_late_points_go_to_the_hero_they_name points points hero_detail_chars.py
                  late_points.play PEERS late_points_peer.txt)
# A late hire's grant empties the seat it names, not the seat pressed since.
tervalo_late_play(tervalo_play_late_hire_empties_the_seat_it_names wine wine char_transfer.py
                  late_wine.play PEERS wine_world_peer.txt late_wine_peer.txt)
# A refused peach trip ends the trip: the walk after it is reported.
tervalo_late_play(tervalo_play_refused_peach_trip_leaves_the_role_walking peach peach town_chars.py
                  late_peach.play PEERS late_peach_peer.txt)
# The direct road from the ferry house to the constable crosses the ferry's
# volume and still ends at his talk.
tervalo_late_play(tervalo_play_walks_from_the_ferry_straight_to_the_constable constable guide char_transfer.py
                  ferry_constable.play DROP 124 PEERS guide_world_peer.txt)
