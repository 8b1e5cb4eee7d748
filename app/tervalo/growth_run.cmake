# Runs the client with --play PLAY beside the scripted game server on a
# character of tests/fixtures/growth_transfer.py (RECORD, the mode), the
# server's script being world_peer.txt's login road followed by REQUESTS.
# The play checks what the player sees; then the server's log must hold
# the frames of FRAMES in that order ("in:16:1,out:1015": the direction
# and number of each, and, where a third field is given, how often that
# frame comes in the whole log; 0 for one that must not come), and the
# requests it kept the members of KEPT (expect_kept_members of
# log_checks.cmake, "," between them). With QUEST_FRAME the server's folder
# also holds that reply of quest_frames.py (QUEST_FRAMES) as
# <QUEST_FRAME>.frames, for REQUESTS to send.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -DRECORD=... -DREQUESTS=... -DPLAY=...
#         -DFRAMES=... [-DKEPT=...] [-DQUEST_FRAME=... -DQUEST_FRAMES=...] -P growth_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
get_filename_component(play_name "${PLAY}" NAME)
if(QUEST_FRAME)
  play_on_record(${RECORD} "${REQUESTS}" growth_peer.txt log QUEST_FRAME ${QUEST_FRAME} ${QUEST_FRAME}.frames)
else()
  play_on_record(${RECORD} "${REQUESTS}" growth_peer.txt log)
endif()
expect_in_order("${play_name}" FIRST "${log}" "play: quit")

file(READ "${PEER}/peer.jsonl" peer)
string(REPLACE "," ";" frames "${FRAMES}")
set(order "")
foreach(frame ${frames})
  string(REPLACE ":" ";" fields "${frame}")
  list(GET fields 0 dir)
  list(GET fields 1 number)
  set(re "\"dir\":\"${dir}\",\"number\":${number},")
  set(want -1)
  list(LENGTH fields given)
  if(given EQUAL 3)
    list(GET fields 2 want)
    expect_match_count("the frames ${dir} ${number}" "${re}" "${peer}" ${want})
  endif()
  if(NOT want EQUAL 0)
    list(APPEND order "${re}")
  endif()
endforeach()
expect_in_order("the server's frames" FIRST "${peer}" ${order})
if(KEPT)
  string(REPLACE "," ";" kept "${KEPT}")
  expect_kept_members(${kept})
endif()
message(STATUS "tervalo --play ${play_name}: the player's road and the server's frames as expected")
