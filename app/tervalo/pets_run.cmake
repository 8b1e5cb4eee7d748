# Logs the pets character in beside the scripted game server
# (world_peer.txt's login road with the record that
# tests/fixtures/char_transfer.py pets writes: its main hero's pet, kind 1
# with only id 800, and two pets of kinds 1 and 2 in the bag, 700 and 701,
# continued by app/gamepeer/pets_world_peer.txt, whose feature switches
# open pets and which answers the pet operations in place of the road's
# answer to all of them). The world is entered with the pet table loaded,
# no pet refused for want of its row and the main hero's pet standing in
# the town (tests/fixtures/pets_login.play). MODE screens:
# tests/fixtures/pet_screens.play, the pet screen from the town's button,
# the basis promotion, the lock, a pack pet's release asked and declined
# (nothing sent) and a spirit fruit fed, whose requests the server hears
# in that order. MODE care: tests/fixtures/pet_care.play on the pet-care
# character, the hero screen's pet slot taking the hero's pet out of battle
# and a pack pet into it, then the blood promotion and the release with its
# question. MODE map: tests/fixtures/pet_map.play, the pet-map building's
# entry, the flight to the pet valley's scene in its own state, a search
# there and the return to town after its question. Each mode logs no error.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -DPLAY=... [-DMODE=screens|care|map] -P pets_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
if(MODE STREQUAL "care")
  record_peer_folder(pet_care)
else()
  record_peer_folder(pets)
endif()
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
if(MODE STREQUAL "map")
  expect_in_order("${play_name}'s map" FIRST "${log}"
      "play: [0-9]+ press GameMain/Panel_BuildBtn/build8001"
      "play: [0-9]+ press PetMapAsk/Button_Enter"
      "play: [0-9]+ wait reply 1077"
      "play: [0-9]+ wait state ePetProbe"
      "play: [0-9]+ press MainPetMap/Button_SearchStart"
      "play: [0-9]+ move 6 4"
      "play: [0-9]+ press MainPetMap/Button_Search[^S]"
      "play: [0-9]+ press MainPetMap/Button_Return"
      "play: [0-9]+ press MessageBox/Buttons/Button_Yes"
      "play: [0-9]+ wait reply 1084"
      "play: [0-9]+ wait state game"
      "play: quit")
  # The entry, its flight and the map's report, then the spot and the
  # search, each answered before the next request; then the return, granted,
  # and the flight to town with its report.
  peer_log_from(340 after)
  expect_peer_frames("the pet-map frames" "${after}" "340;1543;46;1076;47;1077;53;1084"
                     "in 340;out 1543;in 46;out 1076;in 47;out 1077;in 340;out 1543;in 340;out 1543;in 53;out 1084;in 46;out 1076;in 47;out 1077")
  expect_kept_members("pet_map_1.json|1OE|1" "pet_map_2.json|1OE|2" "pet_map_3.json|1OE|3" "return_city.json|1DE|0"
                      "map_loaded.json|1MD|1")
  message(STATUS "tervalo --play ${play_name}: the pet-map building leads to the pet map, where a spot is found and searched, and the return leads back to town")
  return()
endif()
if(MODE STREQUAL "care")
  expect_in_order("${play_name}'s care" FIRST "${log}"
      "play: [0-9]+ press HeroDetail/HeroEquip_Pet"
      "play: [0-9]+ press Pet/Button_UnBattle"
      "play: [0-9]+ press HeroDetail/HeroEquip_Pet"
      "play: [0-9]+ press Pet/Button_Battle"
      "play: [0-9]+ press Button_Pet"
      "play: [0-9]+ press Pet/Button_AddBlood"
      "play: [0-9]+ press PetPromote/Panel_PetOpe/Button_LevelUp"
      "play: [0-9]+ expect text Pet/Label_Blood 2"
      "play: [0-9]+ expect text MessageBox/Label_MessageInfo 确定放生山猫吗？放生后返还灵兽果\\*3"
      "play: [0-9]+ press MessageBox/Buttons/Button_Yes"
      "play: [0-9]+ expect text Pet/Label_PetSize 0/100"
      "play: quit")
  # Each operation answered before the next: the battle's two, the blood's
  # material taken and blood granted, the release's deletion and grant.
  peer_log_from(339 after)
  expect_peer_frames("the pet frames" "${after}" "339;1541;1542"
                     "in 339;out 1542;in 339;out 1542;in 339;out 1541;out 1542;in 339;out 1541;out 1542")
  expect_kept_members("pet_unbattle.json|1OE|2" "pet_unbattle.json|2PD|800" "pet_unbattle.json|3HD|77001"
                      "pet_battle.json|1OE|1" "pet_battle.json|2PD|701" "pet_battle.json|3HD|77001"
                      "pet_blood.json|1OE|5" "pet_blood.json|2PD|800" "pet_blood.json|3HD|0"
                      "pet_blood.json|6MT|[ \"700\", null, null ]"
                      "pet_release.json|1OE|6" "pet_release.json|2PD|800" "pet_release.json|3HD|0")
  message(STATUS "tervalo --play ${play_name}: the hero screen's pet slot changes the hero's pet, the pet screen raises a pet's blood and releases it")
  return()
endif()
if(NOT MODE STREQUAL "screens")
  message(STATUS "tervalo --play ${play_name}: the pets character enters the world with its pet beside the role")
  return()
endif()

expect_in_order("${play_name}'s screens" FIRST "${log}"
    "play: [0-9]+ press Button_Pet"
    "play: [0-9]+ wait screen Pet"
    "play: [0-9]+ press Pet/Button_AddBasis"
    "play: [0-9]+ press PetPromote/Panel_PetOpe/Button_LevelUp"
    "play: [0-9]+ press Pet/Button_Lock"
    "play: [0-9]+ press Pet/Button_Delete"
    "play: [0-9]+ press MessageBox/Buttons/Button_No"
    "play: [0-9]+ press PetPromote/Panel_PetLevelUp/Button_UseItem"
    "play: quit")
# From the promotion's request on, the pet frames are the material taken
# and the basis granted, then the lock and its grant, then the feeding and
# its grant, in this order.
peer_log_from(339 after)
string(REGEX MATCHALL "\"dir\":\"(in|out)\",\"number\":(339|1541|1542)," frames "${after}")
string(REGEX REPLACE "\"dir\":\"([a-z]+)\",\"number\":([0-9]+)," "\\1 \\2" frames "${frames}")
if(NOT frames STREQUAL "in 339;out 1541;out 1542;in 339;out 1542;in 339;out 1542")
  message(FATAL_ERROR "the pet frames after the promotion are \"${frames}\":\n${after}")
endif()
# The promotion (operation 4) names the carried pet, its hero and the one
# material; the lock (operation 7) names the same pet and hero; the
# feeding (operation 3) the pet, one spirit fruit.
expect_kept_members("pet_basis.json|1OE|4" "pet_basis.json|2PD|800" "pet_basis.json|3HD|77001"
                    "pet_basis.json|6MT|[ \"700\", null, null ]"
                    "pet_lock.json|1OE|7" "pet_lock.json|2PD|800" "pet_lock.json|3HD|77001"
                    "pet_feed.json|1OE|3" "pet_feed.json|2PD|800" "pet_feed.json|4ID|4801" "pet_feed.json|5IT|1")
message(STATUS "tervalo --play ${play_name}: the pet screen raises the carried pet's basis with a pack pet and locks it")
