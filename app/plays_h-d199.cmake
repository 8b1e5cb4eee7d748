# The hero detail screen's pages played beside the scripted game server
# (hero_pages_run.cmake): each page on a character of
# tests/fixtures/hero_detail_chars.py, continued by its own peer script.
function(add_hero_page_play name page)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                   -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                   -DDIR=${CMAKE_CURRENT_BINARY_DIR}/${page}-page-run
                   -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                   -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                   -DPAGE=${page} -DPAGE_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/${page}_world_peer.txt
                   -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/hero_detail_chars.py
                   -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/${page}.play
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/hero_pages_run.cmake)
endfunction()

# The attribute-point page on a main hero with three points to spend: a hold
# plans them, the add button sends request 22 and the server's 1022 takes
# them.
add_hero_page_play(tervalo_play_spends_attribute_points points)
# The same page one point short of the constitution's limit: the plus says
# the limit is reached and goes, request 22 takes the one point.
add_hero_page_play(tervalo_play_stops_attribute_points_at_the_limit points_max)
# The talent page on a main hero with three talents and the reroll's cost in
# the bag: request 101 rerolls them and the server's 1201 reorders them.
add_hero_page_play(tervalo_play_rerolls_the_talents genius)
# The pill page with two constitution pills in the bag: request 98 uses one
# and the server's 1198 counts it.
add_hero_page_play(tervalo_play_takes_a_pill pills)
# The empty weapon slot with a blade in the bag: the equipment screen's
# put-on sends request 18 and the server's 1018 puts it on.
add_hero_page_play(tervalo_play_puts_on_a_weapon equip)
# The star page with an idle hero of the main hero's quality: choosing it
# as material fills the bar, request 21 upgrades and the server's 1021
# takes the material away.
add_hero_page_play(tervalo_play_raises_a_hero_with_material star)
# The same material past the first star's need: the upgrade button asks
# whether to lose the rest; No sends nothing, Yes sends request 21.
add_hero_page_play(tervalo_play_asks_before_a_star_loses_experience star_over)
