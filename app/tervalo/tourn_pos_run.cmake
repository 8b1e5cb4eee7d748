# Runs the client with --play tests/fixtures/tourn_pos.play beside the
# scripted game server: world_peer.txt's login road continued by
# tourn_world_peer.txt and tourn_pos_world_peer.txt, on the fight character
# of tests/fixtures/char_transfer.py (its main hero, only id 77001, on
# place 1 of the tournament record tests/fixtures/tourn_bodies.py writes,
# registered). The server's clock stands in the tournament's ready hour
# (12:30 of the bundled Common.xml's hours, the client's wall clock at the
# same instant): the tournament is entered, its formation screen lights the
# chosen hero's place and moves the hero to place 5 (338, answered by
# 1537). The run logs no error.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DTOURN_PEER=... -DPOS_PEER=... -DCHAR_TRANSFER=... -DTOURN_BODIES=...
#         -DPLAY=... -P tourn_pos_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
tourn_peer_folder()
configure_file("${PEER}/tourn_data_in.frames" "${PEER}/tourn_data.frames" COPYONLY)
file(READ "${PEER_SCRIPT}" road)
file(READ "${TOURN_PEER}" tourn)
file(READ "${POS_PEER}" pos)
file(WRITE "${PEER}/tourn_pos_peer.txt" "${road}\n${tourn}\n${pos}")
set(PEER_OPTIONS --clock "2026-12-31 12:30:00")
play_beside_peer("${PEER}/tourn_pos_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}" --clock "2026-12-31 04:30:00")
expect_match_count("tourn_pos.play's errors" "\\[error\\]" "${log}" 0)
expect_in_order("tourn_pos.play" FIRST "${log}"
    "play: [0-9]+ press Button_Tournament"
    "play: [0-9]+ press Tournament/obj_TournEnter/Button_EnterTourn"
    "play: [0-9]+ press Tournament/obj_TournGame/Button_ChangeHeroPost"
    "play: [0-9]+ press Grid_HeroHeadInfo/77001"
    "play: [0-9]+ press TournHeroPos/obj_posNew/HeroPosInfo5"
    "play: [0-9]+ wait reply 1537"
    "play: quit")
# The entry, then the one formation change and its answer.
peer_log_from(337 after)
expect_in_order("the formation's requests" ONCE "${after}"
    "\"dir\":\"out\",\"number\":1538,"
    "\"dir\":\"in\",\"number\":338,"
    "\"dir\":\"out\",\"number\":1537,")
expect_kept_members("tourn_pos.json|1OD|77001" "tourn_pos.json|2PX|5" "tourn_pos.json|3CE|0")
message(STATUS "tervalo --play tourn_pos.play: the formation screen lights the chosen hero's place and moves it to place 5")
