# First the next start: a run with --developer types three profile commands
# (tests/fixtures/profile_command.play) into the role-deletion box on one
# data folder; the next run on that folder reads them back in one line and
# its launcher asks the file server's test folder.
# Then the client with --play tests/fixtures/delete_role.play beside the
# scripted game server: world_peer.txt's login road continued by
# delete_role_peer.txt. After world entry the settings screen deletes the
# role with its confirmation word (request 332); the server's 2353 with code
# 0 moves the save aside, and the locked box's button quits the client
# through the frame loop (exit code 0, before the play script ends). The
# data folder then holds the moved save and no save/charinfo.bytes.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DDELETE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -DPROFILE_PLAY=... -P delete_role_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${PEER}")
write_char_record("${PEER}")
file(READ "${PEER_SCRIPT}" road)
file(READ "${DELETE_PEER}" deletion)
file(WRITE "${PEER}/delete_role_peer.txt" "${road}\n${deletion}")

set(PROFILE_DATA "${DIR}/profile-data")
play_beside_peer("${PEER}/delete_role_peer.txt" "${PEER}/profile.jsonl" "${PROFILE_DATA}" "${PROFILE_PLAY}" --developer)
file(READ "${PEER}/profile.jsonl" peer)
if(peer MATCHES "\"number\":332,")
  message(FATAL_ERROR "a profile command reached the server as a role deletion")
endif()
# The launcher starts after the game server's control reply; with the test
# folder missing from the bundled file server it stops at the download
# warning, so this run ends by its time-out.
name_error("V[0-9]+Test/config/versions\\.bundle|versions Download Failed|the launcher stopped at the download warning"
           "the profile command's test folder is not on the bundled file server: the launcher stops there")
run_checked_client(code out "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" --log "${PEER}/next.jsonl" -- "${TERVALO}"
                        --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}"
                        --data-dir "${PROFILE_DATA}" --cache-dir "${DIR}/next-cache" --rate 200
                        --until-state login --timeout 15)
set(err "")
set(log "${out}${err}")
expect_in_order("the next start" FIRST "${log}"
    "VerPatch:3 miniVerPatch:abc testVer:7"
    "the file server.s test folder http://[^ ]*/V[0-9]+Test/"
    "V[0-9]+Test/config/versions.bundle")

name_error("RWCharData: the save is kept aside as [^ ]*/charinfo_del\\.bytes"
           "the deleted role's save is moved aside, logged at the error level as every save kept aside is")
play_beside_peer("${PEER}/delete_role_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}")
# The deletion the player asked for is no error.
expect_no_error("delete_role.play" "${log}")
expect_in_order("delete_role.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Button_SystemSetting"
    "play: [0-9]+ press MessageBox/Buttons/Button_Confirm"
    "tervalo: the game quits, asked by the settings screen, after a deletion"
    "GameFrame: the game exits")
if(log MATCHES "play: quit")
  message(FATAL_ERROR "the client did not quit through the locked box:\n${log}")
endif()

file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":332,"
    "\"dir\":\"out\",\"number\":2353,")
file(READ "${PEER}/delete_request.json" body)
string(JSON word ERROR_VARIABLE missing GET "${body}" "1CY")
if(NOT word STREQUAL "删除角色")
  message(FATAL_ERROR "request 332 named \"${word}\", not the confirmation word: ${body}")
endif()
if(EXISTS "${DATA}/save/charinfo.bytes")
  message(FATAL_ERROR "the save is still in place after the role was deleted")
endif()
if(NOT EXISTS "${DATA}/save/charinfo_del.bytes")
  file(GLOB left "${DATA}/save/*")
  message(FATAL_ERROR "no moved save in the data folder: ${left}")
endif()
message(STATUS "tervalo --play delete_role.play: the settings screen deletes the role, the save moves aside and the client quits")
