# Runs the client with --play tests/fixtures/<PAGE>.play beside the scripted
# game server: world_peer.txt's login road continued by
# app/gamepeer/<PAGE>_world_peer.txt (PAGE_PEER), on the character of
# tests/fixtures/hero_detail_chars.py <PAGE>, then checks the run's steps
# and what the server heard, in order. The pages of the hero detail screen:
#   points  three attribute points planned by a hold of the constitution's
#           plus, the add button's request 22 and the server's 1022
#   points_max  the constitution one short of its limit: the plus plans one
#           point, says the limit is reached and goes; request 22 with the
#           one point and the server's 1022
#   genius  the talents and the reroll's cost, the reroll 101 and the
#           server's 1201 with the talents in a new order
#   pills   a constitution pill used from the pill page (98) and counted by
#           the server's 1198
#   equip   the empty weapon slot, the equipment screen's put-on (18) and the
#           server's 1018, after which the slot holds the blade
#   star    an idle hero chosen as material on the star page, the upgrade
#           (21) and the server's 1021, which takes the material away
#   star_over  the same material past the star's need: the question, No
#           (nothing sent), then Yes, the upgrade (21) and the server's 1021
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DPAGE=... -DPAGE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P hero_pages_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(${PAGE} "${PAGE_PEER}" ${PAGE}_peer.txt log)
file(READ "${PEER}/peer.jsonl" peer)

# The request the page sends, once, and then its answer.
function(expect_one_request request reply)
  expect_in_order("the requests" ONCE "${peer}"
      "\"dir\":\"in\",\"number\":${request},"
      "\"dir\":\"out\",\"number\":${reply},")
endfunction()

# The star upgrade (21) once, then its answer: the main hero, with Mo Yun
# alone as material.
function(expect_mo_yun_upgrade)
  expect_one_request(21 1021)
  expect_kept_members("upgrade_request.json|1HD|77001")
  file(READ "${PEER}/upgrade_request.json" body)
  string(JSON count LENGTH "${body}" 2DD)
  string(JSON material GET "${body}" 2DD 0)
  if(NOT count EQUAL 1 OR NOT material STREQUAL "77004")
    message(FATAL_ERROR "upgrade_request.json: the material is not 墨云 alone: ${body}")
  endif()
endfunction()

if(PAGE STREQUAL "points")
  expect_in_order("points.play" FIRST "${log}"
      "play: [0-9]+ press Hero/Grid_HeroInfo/77001/Sprite_HeroBg"
      "play: [0-9]+ press HeroDetail/Button_AddPoint"
      "play: [0-9]+ expect text HeroDetail/Label_ResetPoint 40级及以下可免费重置"
      "play: [0-9]+ expect text Animation/Label 尚未分配属性点，无需重置"
      "play: [0-9]+ hold HeroDetail/Button_Add_Gengu"
      "play: [0-9]+ expect text HeroDetail/Label_AddDef \\+4"
      "play: [0-9]+ press HeroDetail/Button_Add\n"
      "play: [0-9]+ wait reply 1022"
      "play: [0-9]+ expect text HeroDetail/Label_F1_GenGu 13"
      "play: quit")
  expect_one_request(22 1022)
  # The three points in constitution (first-level attribute 3) alone.
  expect_kept_members("add_point_request.json|1HD|77001")
  file(READ "${PEER}/add_point_request.json" body)
  string(JSON count LENGTH "${body}" 2BR)
  if(NOT count EQUAL 9)
    message(FATAL_ERROR "add_point_request.json: 2BR has ${count} entries, not 9: ${body}")
  endif()
  foreach(at RANGE 8)
    string(JSON got GET "${body}" 2BR ${at})
    set(want 0)
    if(at EQUAL 3)
      set(want 3)
    endif()
    if(NOT got EQUAL want)
      message(FATAL_ERROR "add_point_request.json: 2BR[${at}] is ${got}, not ${want}: ${body}")
    endif()
  endforeach()
elseif(PAGE STREQUAL "points_max")
  expect_in_order("points_max.play" FIRST "${log}"
      "play: [0-9]+ press HeroDetail/Button_AddPoint"
      "play: [0-9]+ expect text HeroDetail/Label_F1_GenGu 33"
      "play: [0-9]+ press HeroDetail/Button_Add_Gengu"
      "play: [0-9]+ expect text Animation/Label 根骨已达上限"
      "play: [0-9]+ expect text HeroDetail/Label_CurPoint 2"
      "play: [0-9]+ expect node HeroDetail/Button_Add_Gengu inactive"
      "play: [0-9]+ press HeroDetail/Button_Add\n"
      "play: [0-9]+ wait reply 1022"
      "play: [0-9]+ expect text HeroDetail/Label_F1_GenGu 34"
      "play: quit")
  expect_one_request(22 1022)
  # The one point in constitution (first-level attribute 3) alone.
  expect_kept_members("add_point_request.json|1HD|77001")
  file(READ "${PEER}/add_point_request.json" body)
  string(JSON points GET "${body}" 2BR)
  string(REGEX REPLACE "[ \n\"]" "" points "${points}")
  if(NOT points STREQUAL "[0,0,0,1,0,0,0,0,0]")
    message(FATAL_ERROR "add_point_request.json: 2BR is not one point in constitution: ${body}")
  endif()
elseif(PAGE STREQUAL "genius")
  expect_in_order("genius.play" FIRST "${log}"
      "play: [0-9]+ press Hero/Grid_HeroInfo/77001/Sprite_HeroBg"
      "play: [0-9]+ press HeroDetail/Button_Genius"
      "play: [0-9]+ expect text HeroDetail/Label_ReGeniusNeed 天赋玉x2"
      "play: [0-9]+ press HeroDetail/Button_ResetGenius"
      "play: [0-9]+ wait reply 1201"
      "play: [0-9]+ expect text HeroDetail/Grid_Genius/0/Label_Name 身轻如燕"
      "play: quit")
  expect_one_request(101 1201)
  # No talent held back.
  expect_kept_members("reset_genius_request.json|1HD|77001")
  file(READ "${PEER}/reset_genius_request.json" body)
  string(JSON locks ERROR_VARIABLE none GET "${body}" 2LD)
  if(NOT locks STREQUAL "" AND NOT locks STREQUAL "null")
    message(FATAL_ERROR "reset_genius_request.json: talents locked: ${body}")
  endif()
elseif(PAGE STREQUAL "pills")
  expect_in_order("pills.play" FIRST "${log}"
      "play: [0-9]+ press Hero/Grid_HeroInfo/77001/Sprite_HeroBg"
      "play: [0-9]+ press HeroDetail/Button_HeroDanYao"
      "play: [0-9]+ expect text HeroDetail/Label_GenGuCount \\(0/5\\)"
      "play: [0-9]+ press HeroDetail/Button_Gengu"
      "play: [0-9]+ wait reply 1198"
      "play: [0-9]+ expect text HeroDetail/Label_GenGuCount \\(1/5\\)"
      "play: quit")
  expect_one_request(98 1198)
  # The bag's pill by its only id, for the main hero.
  expect_kept_members("use_pill_request.json|1ID|7402" "use_pill_request.json|2HD|77001")
elseif(PAGE STREQUAL "equip")
  expect_in_order("equip.play" FIRST "${log}"
      "play: [0-9]+ press HeroDetail/HeroEquip_Weapon"
      "play: [0-9]+ expect node HeroEquip/Button_RemoveEquip inactive"
      "play: [0-9]+ press HeroEquip/Button_Equip"
      "play: [0-9]+ wait reply 1018"
      "play: [0-9]+ expect node HeroEquip/Button_RemoveEquip active"
      "play: quit")
  expect_one_request(18 1018)
  # The bag's blade by its only id, into the weapon slot (part 2).
  expect_kept_members("add_equip_request.json|1HD|77001" "add_equip_request.json|2PD|2"
                      "add_equip_request.json|3ID|7403")
elseif(PAGE STREQUAL "star")
  expect_in_order("star.play" FIRST "${log}"
      "play: [0-9]+ press HeroDetail/Button_HeroUpgrade\n"
      "play: [0-9]+ expect text HeroDetail/Label_NextStar_HP 620"
      "play: [0-9]+ press HeroDetail/Grid_HeroUpgrade/77004"
      "play: [0-9]+ expect text HeroDetail/Label_UpgradeValue 60/150"
      "play: [0-9]+ press HeroDetail/Button_HeroUpgradeOK"
      "play: [0-9]+ wait reply 1021"
      "play: [0-9]+ expect node HeroDetail/Grid_HeroUpgrade/77004 inactive"
      "play: quit")
  expect_mo_yun_upgrade()
elseif(PAGE STREQUAL "star_over")
  expect_in_order("star_over.play" FIRST "${log}"
      "play: [0-9]+ press HeroDetail/Button_HeroUpgrade\n"
      "play: [0-9]+ expect text HeroDetail/Label_UpgradeValue 100/150"
      "play: [0-9]+ press HeroDetail/Grid_HeroUpgrade/77004"
      "play: [0-9]+ expect text HeroDetail/Label_UpgradeValue 160/150"
      "play: [0-9]+ press HeroDetail/Button_HeroUpgradeOK"
      "play: [0-9]+ expect text MessageBox/Label_MessageInfo 经验超出升星所需"
      "play: [0-9]+ press MessageBox/Buttons/Button_No"
      "play: [0-9]+ expect text HeroDetail/Label_UpgradeValue 160/150"
      "play: [0-9]+ press HeroDetail/Button_HeroUpgradeOK"
      "play: [0-9]+ expect text MessageBox/Label_MessageInfo 经验超出升星所需"
      "play: [0-9]+ press MessageBox/Buttons/Button_Yes"
      "play: [0-9]+ wait reply 1021"
      "play: [0-9]+ expect node HeroDetail/Grid_HeroUpgrade/77004 inactive"
      "play: quit")
  # One request, after the Yes alone: the No sent nothing.
  expect_mo_yun_upgrade()
else()
  message(FATAL_ERROR "hero_pages_run.cmake: no page \"${PAGE}\"")
endif()
message(STATUS "tervalo --play ${PAGE}.play: the page shows what the character holds, its request goes out once and the answer is shown")
