# Runs the client with --play tests/fixtures/forge.play beside the scripted
# game server: world_peer.txt's login road continued by forge_world_peer.txt,
# on the character of tests/fixtures/char_transfer.py forge (a weapon and
# forge stones in the bag, money, and a suit piece worn by the main hero).
# The town's forge building opens the forge on its intensify tab with the
# worn piece selected; "Button_Intensify" sends request 36 with the wearer
# and the piece, and the server's 1036 raises its intensify level with the
# intensify's sound, which the tab shows; on the level-up tab
# "Button_levelUp" sends 208 with the wearer, the part and the piece, and
# the server's 1276 raises its suit level to the last one.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DFORGE_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P forge_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(forge "${FORGE_PEER}" forge_peer.txt log)
expect_in_order("forge.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/build1"
    "play: [0-9]+ press Equip/Button_Intensify"
    "play: [0-9]+ press Equip/Button_OpeLevelUp"
    "play: [0-9]+ press Equip/Button_levelUp"
    "play: quit")

# The server heard one intensify and then one level-up, and answered each.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":36,"
    "\"dir\":\"out\",\"number\":1036,"
    "\"dir\":\"in\",\"number\":208,"
    "\"dir\":\"out\",\"number\":1276,")
# What they asked: the worn piece with its wearer, and for the level-up its
# armour part.
expect_kept_members(
    "intensify_request.json|1HD|77001"
    "intensify_request.json|2ID|6003"
    "level_up_request.json|1HD|77001"
    "level_up_request.json|2PD|1"
    "level_up_request.json|3ID|6003")
message(STATUS "tervalo --play forge.play: the forge opens from its building, intensifies the worn piece and raises its suit level")
