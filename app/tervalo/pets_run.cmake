# Logs the pets character in beside the scripted game server
# (world_peer.txt's login road with the record that
# tests/fixtures/char_transfer.py pets writes: its main hero's pet, kind 1
# with only id 800, and two pets of kinds 1 and 2 in the bag, 700 and 701,
# continued by app/gamepeer/pets_world_peer.txt, whose feature switches
# open pets and which answers the pet operations in place of the road's
# answer to all of them). The world is entered with the pet table loaded,
# no pet refused for want of its row and the main hero's pet standing in
# the town (tests/fixtures/pets_login.play). With SCREENS on, PLAY is
# tests/fixtures/pet_screens.play: the pet screen from the town's button,
# the basis promotion and the lock, whose requests the server hears in
# that order.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -DPLAY=... [-DSCREENS=ON] -P pets_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
record_peer_folder(pets)
file(READ "${PEER_SCRIPT}" road)
string(REPLACE "world_1002.frames" "pets_1002.frames" road "${road}")
string(REGEX REPLACE "\non 339 copy [^\n]*" "" road "${road}")
file(READ "${CMAKE_CURRENT_LIST_DIR}/../gamepeer/pets_world_peer.txt" pets)
file(WRITE "${PEER}/pets_peer.txt" "${road}\n${pets}")
play_beside_peer("${PEER}/pets_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}")
get_filename_component(play_name "${PLAY}" NAME)
expect_match_count("the pets' rows" "error petid" "${log}" 0)
expect_match_count("${play_name}'s errors" "\\[error\\]" "${log}" 0)
expect_in_order("${play_name}" FIRST "${log}"
    "csv: load succeed,type = CPetTable"
    "play: [0-9]+ wait reply 1014"
    "play: [0-9]+ wait node /ComponentEntity/skn_pet_wildcat"
    "play: quit")
if(NOT SCREENS)
  message(STATUS "tervalo --play ${play_name}: the pets character enters the world with its pet beside the role")
  return()
endif()

expect_in_order("${play_name}'s screens" FIRST "${log}"
    "play: [0-9]+ press Button_Pet"
    "play: [0-9]+ wait screen Pet"
    "play: [0-9]+ press Pet/Button_AddBasis"
    "play: [0-9]+ press PetPromote/Panel_PetOpe/Button_LevelUp"
    "play: [0-9]+ press Pet/Button_Lock"
    "play: quit")
# From the promotion's request on, the pet frames are the material taken
# and the basis granted, then the lock and its grant, in this order.
peer_log_from(339 after)
string(REGEX MATCHALL "\"dir\":\"(in|out)\",\"number\":(339|1541|1542)," frames "${after}")
string(REGEX REPLACE "\"dir\":\"([a-z]+)\",\"number\":([0-9]+)," "\\1 \\2" frames "${frames}")
if(NOT frames STREQUAL "in 339;out 1541;out 1542;in 339;out 1542")
  message(FATAL_ERROR "the pet frames after the promotion are \"${frames}\":\n${after}")
endif()
# The promotion (operation 4) names the carried pet, its hero and the one
# material; the lock (operation 7) names the same pet and hero.
expect_kept_members("pet_basis.json|1OE|4" "pet_basis.json|2PD|800" "pet_basis.json|3HD|77001"
                    "pet_basis.json|6MT|[ \"700\", null, null ]"
                    "pet_lock.json|1OE|7" "pet_lock.json|2PD|800" "pet_lock.json|3HD|77001")
message(STATUS "tervalo --play ${play_name}: the pet screen raises the carried pet's basis with a pack pet and locks it")
