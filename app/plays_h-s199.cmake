# The skill-growth screens played from the town on characters of
# tests/fixtures/growth_transfer.py (growth_run.cmake), or of another
# fixture of characters (CHARS, a file of tests/fixtures); QUEST_FRAME names
# a reply of tests/fixtures/quest_frames.py the server sends from a file of
# that name (".frames" after it).
function(tervalo_growth_play name record requests play frames)
  cmake_parse_arguments(arg "" "KEPT;CHARS;QUEST_FRAME" "" ${ARGN})
  if(NOT arg_CHARS)
    set(arg_CHARS growth_transfer.py)
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND}
                   -DTERVALO=$<TARGET_FILE:tervalo_app> -DCONTENT=${PROJECT_SOURCE_DIR}/content
                   -DDIR=${CMAKE_CURRENT_BINARY_DIR}/${name}
                   -DPYTHON=${Python3_EXECUTABLE} -DWITH_PEER=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/with_peer.py
                   -DGAMEPEER=$<TARGET_FILE:gamepeer> -DPEER_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/world_peer.txt
                   -DCHAR_TRANSFER=${PROJECT_SOURCE_DIR}/tests/fixtures/${arg_CHARS}
                   -DRECORD=${record} -DREQUESTS=${CMAKE_CURRENT_SOURCE_DIR}/gamepeer/${requests}
                   -DPLAY=${PROJECT_SOURCE_DIR}/tests/fixtures/${play}
                   -DFRAMES=${frames} -DKEPT=${arg_KEPT} -DQUEST_FRAME=${arg_QUEST_FRAME}
                   -DQUEST_FRAMES=${PROJECT_SOURCE_DIR}/tests/fixtures/quest_frames.py
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/tervalo/growth_run.cmake)
endfunction()

# The forget-skill screen from the skills page's forget button: the art in
# use refused after the question with nothing sent, the Wind Sabre at
# level 30 shown with its cost and cultivation loss and forgotten (16,
# 1015).
tervalo_growth_play(tervalo_play_forgets_a_skill forget forget_world_peer.txt forget.play "in:16:1,out:1015"
                    KEPT "forget_request.json|1HD|77001,forget_request.json|2SD|102")

# The breakthrough screen from the skills page on a skill at level 20: the
# table's slot filled from the bag and the start sent with the book's item
# id (95, 1192); the server's end (1193) tells the new stage.
tervalo_growth_play(tervalo_play_breaks_through_a_skill tupo tupo_world_peer.txt tupo.play "in:95:1,out:1192,out:1193"
                    KEPT "tupo_request.json|1HD|77001,tupo_request.json|2SD|102,tupo_request.json|3MD/0|101")

# The star screen on the skill the skills page chose: a raise refused with
# nothing picked, the bag's book picked and sent (233), the reply's star
# compared with the one before (1345).
tervalo_growth_play(tervalo_play_raises_a_skill_star star skillstar_world_peer.txt skill_star.play "in:233:1,out:1345"
                    KEPT "star_request.json|1HD|77001,star_request.json|2SD|102,star_request.json|3ST/0|7701,star_request.json|3ST/1|0")

# The secret hub from the town's secret hall: its draw button opens the
# draw screen's secret page, its level-up button the secret screen, and
# closing each goes back the way it came; nothing is sent on the way.
tervalo_growth_play(tervalo_play_walks_the_secret_hub secret secret_world_peer.txt secret_hub.play "in:47,in:322:0,in:323:0")

# The secret screen's level-up page from the hub and the level-up screen
# over it: a held secret's activation sent (322) and the server's record
# and copies shown (2342, 2343), the next level refused for want of copies
# with nothing sent.
tervalo_growth_play(tervalo_play_activates_a_secret secret secret_lvup_world_peer.txt secret_lvup.play
                    "in:322:1,out:2342,out:2343" KEPT "secret_request.json|1SD|5001")

# The quality bowl from the town HUD: five units of one stack picked into
# the five slots (the raise refused with its tip at four, nothing sent),
# the cost shown, the raise sent with the picks padded to
# ten (234) and the slots emptied by the reply (2315); then the event page:
# a make one unit short refused, the two units sent (306, 2319).
tervalo_growth_play(tervalo_play_raises_a_book_in_the_bowl bowl bowl_world_peer.txt bowl.play
                    "in:234:1,out:2315,in:306:1,out:2319"
                    KEPT "bowl_request.json|1ST/0|7901,bowl_request.json|1ST/4|7901,bowl_request.json|1ST/5|0,bowl_request.json|1ST/9|0,make_request.json|1MD|4501,make_request.json|2ID/0|7902,make_request.json|2ID/1|7902,make_request.json|2ID/2|0")
