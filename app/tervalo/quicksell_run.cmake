# Runs the client with --play tests/fixtures/quicksell.play beside the
# scripted game server: world_peer.txt's login road continued by
# quicksell_world_peer.txt, on the character of
# tests/fixtures/char_transfer.py quicksell (two old sabres and a locked
# blade of quality 2). From a sabre's tips on the bag's equipment tab the
# quick-sale screen opens; quality 2 counts the two sabres and their money,
# the sale sends 334 with that quality and the equipment type, and the
# server's 1516 takes both sabres out of the bag while the blade stays.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DQUICKSELL_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P quicksell_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(quicksell "${QUICKSELL_PEER}" quicksell_peer.txt log)
expect_in_order("quicksell.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Button_Store"
    "play: [0-9]+ press ItemInfoTips/Button_QuickSell"
    "play: [0-9]+ press QuickSell/Toggle_Quility2"
    "play: [0-9]+ press QuickSell/Button_QuickSell"
    "play: [0-9]+ wait reply 1516"
    "play: quit")

# The server heard one quick sale, of equipment (item type 10).
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":334,"
    "\"dir\":\"out\",\"number\":1516,")
expect_kept_members("quick_sell.json|2IE|10")
# The six quality slots travel in full: the ticked quality, then zeros.
file(READ "${PEER}/quick_sell.json" sale)
string(JSON slots LENGTH "${sale}" 1QY)
set(qualities "")
math(EXPR last "${slots} - 1")
foreach(i RANGE ${last})
  string(JSON q GET "${sale}" 1QY ${i})
  list(APPEND qualities ${q})
endforeach()
if(NOT qualities STREQUAL "2;0;0;0;0;0")
  message(FATAL_ERROR "quick_sell.json: the qualities are ${qualities}, not 2 and five zeros: ${sale}")
endif()
message(STATUS "tervalo --play quicksell.play: the bag's quick sale sells the quality's sabres and keeps the locked blade")
