# Runs the client with --play PLAY beside the scripted game server:
# world_peer.txt's login road continued by the feature's peer script
# (FEATURE_PEER), on the character that tests/fixtures/collection_chars.py
# MODE writes (CHAR_TRANSFER names that fixture). MODE picks the checks of
# the play's steps and the server's log that follow:
#   codex   the HUD's codex button with its red dot; the hero reward claimed
#           (227 of kind 1, reward 1, answered by 1338) after the server
#           added an equipment entry (1339)
#   achieve the HUD's achievement button with its red dot; the first tier
#           claimed (38 of achievement 7001), its quest done (1080) and the
#           claim answered (1038)
#   visit   the wine guest's building; both asked wines handed over (309
#           with their only ids) after the server's visit (2320), answered
#           by 2324
#   make    the smith's make operation; recipe 4700 from its two materials
#           (104 with both slots), the server's bag changes, then 1205
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DFEATURE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -DMODE=...
#         -P collection_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(${MODE} "${FEATURE_PEER}" ${MODE}_peer.txt log)
file(READ "${PEER}/peer.jsonl" peer)

if(MODE STREQUAL "codex")
  expect_in_order("codex.play" FIRST "${log}"
      "play: [0-9]+ wait node GameMain/Button_TuJian/tishi"
      "play: [0-9]+ press GameMain/Button_TuJian"
      "play: [0-9]+ press TuJian/RewardInfo/Button_Reward"
      "play: [0-9]+ press TuJian/Button_Equip"
      "play: [0-9]+ expect node GameMain/Button_TuJian/tishi inactive"
      "play: quit")
  expect_in_order("the codex's frames" ONCE "${peer}"
      "\"dir\":\"out\",\"number\":1339,"
      "\"dir\":\"in\",\"number\":227,"
      "\"dir\":\"out\",\"number\":1338,")
  expect_kept_members("codex_claim.json|1TE|1" "codex_claim.json|2TD|1")
  message(STATUS "tervalo --play codex.play: the codex opens from the HUD and its hero reward is claimed")
elseif(MODE STREQUAL "achieve")
  expect_in_order("achieve.play" FIRST "${log}"
      "play: [0-9]+ wait node GameMain/Button_Achieve/tishi"
      "play: [0-9]+ press GameMain/Button_Achieve"
      "play: [0-9]+ press Grid_Achievement/7001/Button_Reward"
      "play: [0-9]+ expect text Grid_Achievement/7001/Label_Count 3/10"
      "play: [0-9]+ expect node GameMain/Button_Achieve/tishi inactive"
      "play: quit")
  expect_in_order("the claim's frames" ONCE "${peer}"
      "\"dir\":\"in\",\"number\":38,"
      "\"dir\":\"out\",\"number\":1080,"
      "\"dir\":\"out\",\"number\":1038,")
  expect_kept_members("achieve_claim.json|1AD|7001")
  message(STATUS "tervalo --play achieve.play: the achievement's red dot leads to its claim and the next tier")
elseif(MODE STREQUAL "visit")
  expect_in_order("visit.play" FIRST "${log}"
      "play: [0-9]+ press GameMain/Panel_BuildBtn/build7001"
      "play: [0-9]+ press Grid_Material/7601"
      "play: [0-9]+ press Grid_Material/7602"
      "play: [0-9]+ press NpcVisit/NpcVisit/Button_OK"
      "play: [0-9]+ expect text NpcChatDialog/NpcChatInfo/Label_NpcDialogInfo"
      "play: quit")
  expect_in_order("the visit's frames" ONCE "${peer}"
      "\"dir\":\"out\",\"number\":2320,"
      "\"dir\":\"in\",\"number\":309,"
      "\"dir\":\"out\",\"number\":2324,")
  # The slots in their order: the wine of quality 2, then that of 3.
  expect_kept_members("visit_hand_over.json|1QM|[ \"7601\", \"7602\" ]")
  message(STATUS "tervalo --play visit.play: the wine guest takes the two asked wines and leaves with a talk")
elseif(MODE STREQUAL "make")
  expect_in_order("make.play" FIRST "${log}"
      "play: [0-9]+ touch 张铁匠"
      "play: [0-9]+ press NpcAsk/ScrollView_Ask/Grid_Ask/570"
      "play: [0-9]+ press Equip/Button_Make"
      "play: [0-9]+ expect text ItemInfoTips/Label_ItemType"
      "play: quit")
  expect_in_order("the make's frames" ONCE "${peer}"
      "\"dir\":\"in\",\"number\":104,"
      "\"dir\":\"out\",\"number\":1047,"
      "\"dir\":\"out\",\"number\":1205,")
  # The forge's own request (NPC 0), the recipe and both slots in order.
  expect_kept_members("make_equip.json|1ND|0" "make_equip.json|2ND|4700"
                      "make_equip.json|3SL|[ \"7501\", \"7502\" ]")
  message(STATUS "tervalo --play make.play: the smith's make tab forges the sword from its two materials")
else()
  message(FATAL_ERROR "collection_run.cmake: no checks for MODE ${MODE}")
endif()
