# Runs the client with --play tests/fixtures/story.play beside the scripted
# game server (world_peer.txt's login road) on the character of
# tests/fixtures/char_transfer.py quest. The load chain hands the bundled
# pack san_package to the story clips' manager; with the developer tools on,
# the command /story sample given at world entry plays its clip "Sample":
# the constable is made from his story row and plays his clip, the camera
# leaves its controller for the clip player, and the clip waits for the
# player with the screens closed; the player's click goes on to the
# constable's leaving and the end, which shows the screens again, gives the
# camera back to its controller and restores its field of view.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -DPLAY=... -P story_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
record_peer_folder(quest)
file(READ "${PEER_SCRIPT}" road)
file(WRITE "${PEER}/story_peer.txt" "${road}")
play_beside_peer("${PEER}/story_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}" --developer
                 "--dev-command=/story Sample")
# The game's own lines ("[info] story clip ..."), not the play steps that
# wait for them.
expect_in_order("story.play" FIRST "${log}"
    "\\[info\\] story clips: 1 templates from san_package, 1 known"
    "MainRole: EnterMainCity"
    "\\[info\\] story clip sample plays with the screens closed"
    "\\[info\\] story clip sample runs command 0 of kind 2"
    "\\[info\\] story actor 5301 made from story row 5300"
    "tervalo: developer command /story Sample ran"
    "\\[info\\] story clip sample runs command 1 of kind 5"
    "\\[info\\] story clip sample runs command 2 of kind 1"
    "\\[info\\] story clip camera plays story_camera_pan"
    "play: [0-9]+ story continue"
    "\\[info\\] story clip sample runs command 3 of kind 4"
    "\\[info\\] story actor 5301 leaves"
    "\\[info\\] story clip camera back with its controller"
    "\\[info\\] story clip sample ended: the screens are back and the field of view is 60"
    "play: quit")
message(STATUS "tervalo --play story.play: the bundled story clip plays from /story, waits for the click and ends")
