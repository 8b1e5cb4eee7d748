# Runs the client with --play tests/fixtures/fight_item.play beside the
# scripted game server: world_peer.txt's login road continued by
# fight_item_world_peer.txt, on the formation character of
# tests/fixtures/char_transfer.py (golden pills and the return charm in the
# bag). The formation's first restore slot takes a golden pill (43); in the
# woods' verified fight the fight screen's item button asks for the pill
# (56, its slot 0) and the server's 1087 uses it; pressed again in its
# cool-down the button tells the player so and asks nothing more. The
# chief wins, and the relive goes back to town (53).
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DITEM_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P fight_item_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(formation "${ITEM_PEER}" fight_item_peer.txt log)
expect_in_order("fight_item.play" FIRST "${log}"
    "play: [0-9]+ wait reply 1043"
    "play: [0-9]+ wait state eFight"
    "play: [0-9]+ press MainBattle/Button_UseItem1"
    "play: [0-9]+ wait reply 1087"
    "play: [0-9]+ press MainBattle/Button_UseItem1"
    "play: [0-9]+ expect text Animation/Label 丹药尚在调息，10秒后方可再用"
    "play: [0-9]+ wait reply 1084"
    "play: quit")
# One use asked for and answered, in the fight.
peer_log_from(201 fight)
expect_peer_frames("the fight's requests" "${fight}" "201;56;1087;53;1084" "in 201;in 56;out 1087;in 53;out 1084")
expect_kept_members("restore.json|2IX|0" "use_item.json|1IX|0")
message(STATUS "tervalo --play fight_item.play: a restore pill used in a fight, refused in its cool-down")
