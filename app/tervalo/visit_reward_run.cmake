# Runs the client with --play PLAY beside the scripted game server:
# world_peer.txt's login road continued by visit_reward_world_peer.txt, on
# the character of `tests/fixtures/visit_item_chars.py MODE`. The tea guest
# (Npc 1702, the visit-item NPC of Common.xml) stands beside the tea house.
#   reward  the reward is refused while the twelfth food is missing and sends
#           nothing; the wild berries given at place 11 (307, taken by 2321),
#           the reward asked for with all twelve given (308) brings the gift,
#           the accepted reward and the next visit (1047, 2323, 2322), and the
#           screen closes on the guest's thanks
#   errand  all twelve given, the guest's errand under way holds the reward
#           back: its talk of tomorrow, the reset time, no request at all
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DREWARD_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -DMODE=... -P visit_reward_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(${MODE} "${REWARD_PEER}" visit_reward_peer.txt log)
get_filename_component(play_name "${PLAY}" NAME)
peer_log_after_town(after "the tea guest's ${MODE}")
set(visit_numbers "307;308;2321;2322;2323;1047")
if(MODE STREQUAL "reward")
  expect_in_order("${play_name}" FIRST "${log}"
      "play: [0-9]+ wait place 茶客 20 1"
      "play: [0-9]+ wait screen NpcVisitItem"
      "play: [0-9]+ expect text NpcVisitItem/NpcVisitItem/Label_NpcName 茶客"
      "play: [0-9]+ expect text Animation/Label 十二样食材尚未送齐"
      "play: [0-9]+ wait reply 2321"
      "play: [0-9]+ wait reply 2323"
      "play: [0-9]+ expect text NpcChatDialog/NpcChatInfo/Label_NpcDialogInfo 十二样食材都齐了！这份谢礼请收下。"
      "play: [0-9]+ wait reply 2322"
      "play: [0-9]+ wait node NpcVisitItem/Panel_SelVisitItem"
      "play: quit")
  # The refused reward sent nothing: the server's first visit request is the
  # gift of the twelfth food, and the reward follows it with its answers.
  expect_peer_frames("the visit's frames" "${after}" "${visit_numbers}"
      "in 307;out 2321;in 308;out 1047;out 2323;out 2322")
  expect_kept_members("visit_item_request.json|1IX|11" "visit_item_request.json|2OD|8301"
                      "visit_reward_request.json|1AT|12")
  message(STATUS "tervalo --play ${play_name}: the tea guest beside its house takes the twelfth food and gives its reward")
elseif(MODE STREQUAL "errand")
  expect_in_order("${play_name}" FIRST "${log}"
      "play: [0-9]+ wait place 茶客 20 1"
      "play: [0-9]+ expect text NpcVisitItem/NpcVisitItem/Label_NpcDesc 今日的谢礼还在备办，明日此时再来吧。"
      "play: [0-9]+ expect node NpcVisitItem/NpcVisitItem/Label_Time active"
      "play: [0-9]+ expect text Animation/Label 现在还不能领取谢礼"
      "play: quit")
  expect_peer_frames("the visit's frames" "${after}" "${visit_numbers}" "")
  message(STATUS "tervalo --play ${play_name}: the tea guest's errand holds its reward back")
else()
  message(FATAL_ERROR "visit_reward_run.cmake: MODE is reward or errand, not \"${MODE}\"")
endif()
