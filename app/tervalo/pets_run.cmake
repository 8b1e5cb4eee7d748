# Logs the pets character in beside the scripted game server
# (world_peer.txt's login road with the record that
# tests/fixtures/char_transfer.py pets writes: its main hero's pet, kind 1
# with only id 800, and two pets of kinds 1 and 2 in the bag): the world is
# entered with the pet table loaded and no pet refused for want of its row.
# The login road sends no switch that opens pets, so the pet beside the main
# role is not made on it yet; this run checks the table the making needs.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -DPLAY=... -P pets_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
record_peer_folder(pets)
file(READ "${PEER_SCRIPT}" road)
string(REPLACE "world_1002.frames" "pets_1002.frames" road "${road}")
file(WRITE "${PEER}/pets_peer.txt" "${road}")
play_beside_peer("${PEER}/pets_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}")
expect_match_count("the pets' rows" "error petid" "${log}" 0)
expect_in_order("pets_login.play" FIRST "${log}"
    "csv: load succeed,type = CPetTable"
    "play: [0-9]+ wait reply 1014"
    "play: quit")
message(STATUS "tervalo --play pets_login.play: the pets character enters the world without a pet error")
