# Runs the client with --play tests/fixtures/gifts.play beside the scripted
# game server: world_peer.txt's login road continued by
# gifts_world_peer.txt, on the character of tests/fixtures/char_transfer.py
# gifts, with the creation gift switched on by a settings file. The
# creation gift is made (326) and taken (327), the first charge's reward
# taken (60), the growth fund's open step claimed (229) and the next fund
# ordered (13), and the month card ordered (13); each answered.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DGIFTS_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P gifts_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
record_peer_folder(gifts)
file(READ "${PEER_SCRIPT}" road)
file(READ "${GIFTS_PEER}" more)
file(WRITE "${PEER}/gifts_peer.txt" "${road}\n${more}")
file(WRITE "${DIR}/gifts.settings" "bOpenCreateGift = true\n")
play_beside_peer("${PEER}/gifts_peer.txt" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}" --settings "${DIR}/gifts.settings")
expect_in_order("gifts.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Button_CreateGift"
    "play: [0-9]+ wait reply 2349"
    "play: [0-9]+ press CreateGift/Button_GiftReward"
    "play: [0-9]+ expect node GameMain/Button_CreateGift inactive"
    "play: [0-9]+ press FirstCh/Button_FirstCh"
    "play: [0-9]+ wait screen VPRc"
    "play: [0-9]+ press FirstCh/Button_Reward"
    "play: [0-9]+ press Fund/ScrollView_Fund/Grid_Fund/3622/Button_Reward"
    "play: [0-9]+ expect text Fund/Label_Name 豪华基金"
    "request string [^\n]*&ItemName=tv\\.fund\\.128&"
    "play: [0-9]+ expect text Card/Label_MessageInfo"
    "request string [^\n]*&ItemName=tv\\.card\\.30&"
    "play: quit")

# Each request once and answered, in the order of the play.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":326,"
    "\"dir\":\"out\",\"number\":2349,"
    "\"dir\":\"in\",\"number\":327,"
    "\"dir\":\"out\",\"number\":2350,"
    "\"dir\":\"in\",\"number\":60,"
    "\"dir\":\"out\",\"number\":1093,"
    "\"dir\":\"in\",\"number\":229,"
    "\"dir\":\"out\",\"number\":1341,")
# After the claim, two orders (the next fund's and the card's), each
# answered.
peer_log_from(229 after)
foreach(frame "in\",\"number\":13," "out\",\"number\":1008,")
  expect_match_count("the orders after the claim" "\"dir\":\"${frame}" "${after}" 2)
endforeach()
# What they asked: the gift's index 0 both times, the fund's open step.
expect_kept_members("create_gift.json|1IX|0" "reward_gift.json|1IX|0" "fund_claim.json|1AD|3622")
message(STATUS "tervalo --play gifts.play: the creation gift made and taken, the first charge's reward taken, a fund step claimed and the next fund and the month card ordered")
