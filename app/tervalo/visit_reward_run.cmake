# Runs the client with --play tests/fixtures/visit_reward.play beside the
# scripted game server: world_peer.txt's login road continued by
# visit_reward_world_peer.txt, on the character of
# tests/fixtures/visit_item_chars.py reward. The tea guest (Npc 1702, the
# visit-item NPC of Common.xml) stands beside the tea house; the reward is
# refused while the twelfth food is missing and sends nothing; the wild
# berries given at place 11 (307, taken by 2321), the reward asked for with
# all twelve given (308) brings the gift, the accepted reward and the next
# visit (1047, 2323, 2322), and the screen closes on the guest's thanks.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DREWARD_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P visit_reward_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(reward "${REWARD_PEER}" visit_reward_peer.txt log)
expect_in_order("visit_reward.play" FIRST "${log}"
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
peer_log_after_town(after "the tea guest's reward")
expect_peer_frames("the visit's frames" "${after}" "307;308;2321;2322;2323;1047"
    "in 307;out 2321;in 308;out 1047;out 2323;out 2322")
expect_kept_members("visit_item_request.json|1IX|11" "visit_item_request.json|2OD|8301"
                    "visit_reward_request.json|1AT|12")
message(STATUS "tervalo --play visit_reward.play: the tea guest beside its house takes the twelfth food and gives its reward")
