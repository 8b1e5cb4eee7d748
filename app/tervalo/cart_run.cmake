# Runs the client with --play tests/fixtures/cart.play beside the scripted
# game server: world_peer.txt's login road continued by cart_world_peer.txt,
# with the cart list and the own cart's record as tests/fixtures/
# message_bodies.py builds them. The escort map opened from the town's
# escort NPC asks for the list (317), the three listed carts make it ask for the
# cart data with the refresh flag (314, "1RH" "1"), and the own cart comes
# first on the map; its look button opens the creation screen on the own
# cart's detail panel with its history lines.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCART_PEER=... -DCHAR_TRANSFER=... -DBODIES=... -DPLAY=... -P cart_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
# The quest character: a named role, so the road goes straight into the
# world, where the constable stands on his point of the town.
record_peer_folder(quest)
# The carts started ten minutes before the run, so that they are on their way.
# The scripted server's clock text is universal time, which the client reads
# as the time of the server's zone, eight hours ahead of universal time: the
# client's clock stands eight hours behind the run's.
string(TIMESTAMP now "%s" UTC)
math(EXPR now "${now} - 8 * 3600")
write_body_frames("${now}" "cart_list_now|cart_list.frames" "cart_data_now|cart_data.frames")
file(READ "${PEER_SCRIPT}" road)
file(READ "${CART_PEER}" cart)
file(WRITE "${PEER}/cart_peer.txt" "${road}\n${cart}")

play_beside_peer("${PEER}/cart_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}")
expect_in_order("cart.play" FIRST "${log}"
    "play: [0-9]+ touch 王捕头"
    "play: [0-9]+ press NpcAsk/ScrollView_Ask/Grid_Ask/503"
    "play: [0-9]+ wait screen Cart"
    "play: [0-9]+ wait reply 2335"
    "play: [0-9]+ wait reply 2332"
    "play: [0-9]+ press Cart/Button_LookCart"
    "play: quit")

# After the town's own data request, the list and then the data, each once
# after the map opened.
peer_log_from(317 after)
expect_in_order("the requests" ONCE "${after}"
    "\"dir\":\"in\",\"number\":317,"
    "\"dir\":\"out\",\"number\":2335,"
    "\"dir\":\"in\",\"number\":314,"
    "\"dir\":\"out\",\"number\":2332,")
file(READ "${PEER}/cart_data_request.json" body)
string(JSON refresh ERROR_VARIABLE missing GET "${body}" "1RH")
if(NOT refresh STREQUAL "1")
  message(FATAL_ERROR "the cart data after the list asks without the refresh flag: ${body}")
endif()
message(STATUS "tervalo --play cart.play: the escort map asks for the list, then the data, shows the own cart and its detail panel")
