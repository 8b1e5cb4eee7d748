# Runs the client with --play tests/fixtures/cart_road.play beside the
# scripted game server: world_peer.txt's login road continued by
# cart_road_peer.txt, on the cart character of tests/fixtures/
# char_transfer.py (its main hero fights with a weapon and a chosen skill),
# with the cart frames of tests/fixtures/message_bodies.py made for the time
# of the run. The escort map opened from Constable Wang's escort operation
# (touched, then 503 pressed in his dialogue) lists three carts;
# the player, without a cart, creates one (312 type 0, 2330, 313, 2331 with
# the tip "开始押镖") and robs a listed one (318, 2337 result 0, 2336 into
# the fight map, a fight record whose fighters stand on their formation
# places). The fight plays to its end and is won; the result screen leads
# back to the town, where the escort map opens again and asks for the
# player's cart (314), now under way; its close leaves the town's HUD. The
# server's log holds these requests in that order.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCART_PEER=... -DCHAR_TRANSFER=... -DBODIES=... -DPLAY=... -P cart_road_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
record_peer_folder(cart)
# The scripted server's clock text is universal time, which the client reads
# as the time of the server's zone, eight hours ahead of universal time: the
# client's clock stands eight hours behind the run's.
string(TIMESTAMP now "%s" UTC)
math(EXPR now "${now} - 8 * 3600")
write_body_frames("${now}" "cart_list_now|cart_list.frames" "cart_data_none|cart_data.frames"
                  "cart_data_now|cart_data_own.frames" "cart_fight_start|cart_fight.frames")
file(READ "${PEER_SCRIPT}" road)
file(READ "${CART_PEER}" cart)
file(WRITE "${PEER}/cart_road_peer.txt" "${road}\n${cart}")

play_beside_peer("${PEER}/cart_road_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}")
expect_in_order("cart_road.play" FIRST "${log}"
    "play: [0-9]+ touch 王捕头"
    "play: [0-9]+ press NpcAsk/ScrollView_Ask/Grid_Ask/503"
    "play: [0-9]+ wait screen Cart"
    "play: [0-9]+ press Cart/Button_CreateCart"
    "play: [0-9]+ wait reply 2330"
    "play: [0-9]+ press CartCreate/Panel_CartCreate/Button_StartCreate"
    "play: [0-9]+ wait reply 2331"
    "play: [0-9]+ expect text Animation/Label 开始押镖"
    "play: [0-9]+ press Cart/Panel_CartShow/Button_Fight"
    "play: [0-9]+ wait reply 2336"
    "mdl_scene-002地图加载完成"
    "arena fight over"
    "play: [0-9]+ press Button_DoneBattle"
    "mdl_scene-001地图加载完成"
    "play: [0-9]+ wait screen Cart"
    "play: [0-9]+ press Cart/Button_Close"
    "play: quit")

# After the map opened: the list, the data, the quality, the creation and
# the robbery, each once, with their replies; after the fight the map asks
# for the data again.
peer_log_from(317 after)
expect_peer_frames("the escort's requests" "${after}" "317;2335;314;2332;312;2330;313;2331;318;2337;2336"
    "in 317;out 2335;in 314;out 2332;in 312;out 2330;in 313;out 2331;in 318;out 2337;out 2336;in 314;out 2332")
# The quality asked of a new cart (type 0), the quality the escort starts
# with (the first: no raise was made), and the robbed cart: the first listed
# one, its record and account numbers.
expect_kept_members(
    "cart_quality_request.json|1TE|0"
    "create_cart_request.json|1QY|1"
    "cart_fight_request.json|1DD|2002"
    "cart_fight_request.json|2AD|1002")
message(STATUS "tervalo --play cart_road.play: a cart created and started, a listed cart robbed in a fight won, the escort map again")
