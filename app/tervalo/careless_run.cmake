# A careless player's runs beside the scripted game server, one share each
# (PART):
#   tower   on the tower character: the tower's challenge pressed twice while
#           its start is answered a second late: one start goes out, and
#           the fight's map loads once (careless_tower.play).
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -DFIXTURES=... -DPEERS=... -DPART=...
#         -P careless_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")

function(expect_no_error what log)
  if(log MATCHES "\\[error\\]")
    message(FATAL_ERROR "${what} logged an error:\n${log}")
  endif()
endfunction()

if(PART STREQUAL "tower")
  record_peer_folder(tower)
  file(READ "${PEER_SCRIPT}" road)
  file(READ "${PEERS}/tower_world_peer.txt" more)
  string(REPLACE "on 201 1304" "on 201 delay 1 1304" late "${more}")
  string(REPLACE "on 201 1266" "on 201 delay 1 1266" late "${late}")
  if(late STREQUAL more)
    message(FATAL_ERROR "tower_world_peer.txt has no answers to the fight's start")
  endif()
  file(WRITE "${PEER}/careless_tower_peer.txt" "${road}\n${late}")
  play_beside_peer("${PEER}/careless_tower_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${FIXTURES}/careless_tower.play")
  expect_no_error("careless_tower.play" "${log}")
  expect_in_order("careless_tower.play" FIRST "${log}"
      "play: [0-9]+ press PaTa/Button_Challenge"
      "play: [0-9]+ press PaTa/Button_Challenge"
      "FightStartNet: no fight start of point 0: the start of point 0 waits for its answer"
      "play: [0-9]+ expect state game"
      "play: [0-9]+ wait reply 1266"
      "play: [0-9]+ wait state fight"
      "mdl_scene-002地图加载完成"
      "play: quit")
  expect_match_count("the fight map's loads" "mdl_scene-002地图加载完成" "${log}" 1)
  peer_log_from(201 after)
  expect_peer_frames("the challenge's start and its answers" "${after}" "201;1304;1266"
                     "in 201;out 1304;out 1266")
  message(STATUS "careless_tower.play: the tower's challenge pressed twice starts one fight")
else()
  message(FATAL_ERROR "careless_run.cmake: PART is tower, not \"${PART}\"")
endif()
