# Runs the client with --play tests/fixtures/grow.play beside the scripted
# game server: world_peer.txt's login road continued by grow_world_peer.txt,
# on the character of tests/fixtures/char_transfer.py grow (plot 0 ripe,
# plot 1 in drought, seeds and a watering tool in the bag). The town's
# growing field (building 3) opens the growing page; a seed dropped onto
# plot 2 sends request 112 with the seed's crop and the plot's place in the
# town, and the server's 1212 sows it: the crop stands in the town with the
# seed's model, and the sprout's once the server's 1331 moves the plot on;
# the watering tool dropped onto plot 1
# sends 221 with the drought event; the harvest button of plot 0 plays the
# harvest clip and sends 113, and the server's 1213 clears the plot; the
# page closes back to the town and opens again with the plots as they stand.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DGROW_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P grow_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(grow "${GROW_PEER}" grow_peer.txt log)
# The plots' stage effects load under their own cells: no effect without a
# host, no effect without its resource, no other error.
expect_match_count("grow.play's errors" "\\[error\\]" "${log}" 0)
expect_in_order("grow.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/build3"
    "play: [0-9]+ drop LiveSkill/GrowInfo/ScrollView_GrowList/Grid_GrowList/3501"
    "CGrow: crop 1 \\(uid 100002\\) in state 1 takes model 281"
    "play: [0-9]+ wait node skn_crop_seed"
    "CGrow: crop 1 \\(uid 100002\\) in state 2 takes model 282"
    "play: [0-9]+ wait node skn_crop_sprout"
    "play: [0-9]+ drop LiveSkill/GrowInfo/ScrollView_GrowList/Grid_GrowList/3405"
    "play: [0-9]+ press LiveSkill/GrowInfo/LiveSkillOpeBtn1/Button_Get"
    "play: [0-9]+ press LiveSkill/Button_Close"
    "play: quit")

# The server heard one sowing, one tending and one harvest, and answered each.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":112,"
    "\"dir\":\"out\",\"number\":1212,"
    "\"dir\":\"out\",\"number\":1331,"
    "\"dir\":\"in\",\"number\":221,"
    "\"dir\":\"out\",\"number\":1332,"
    "\"dir\":\"in\",\"number\":113,"
    "\"dir\":\"out\",\"number\":1213,")
# What they asked: crop 1 on plot 2 at its place (x 8, z 1); the drought of
# plot 1; the harvest of plot 0, not its clearing.
expect_kept_members(
    "grow_request.json|2GD|1"
    "grow_request.json|3GD|2"
    "grow_request.json|5PX|8"
    "grow_request.json|6PY|1"
    "tend_request.json|1GD|1"
    "tend_request.json|2ED|4"
    "harvest_request.json|1GD|1"
    "harvest_request.json|2GD|0"
    "harvest_request.json|3RE|0")
message(STATUS "tervalo --play grow.play: the growing field opens the growing page, sows a dropped seed that stands in the town and grows, waters a plot in drought and harvests the ripe plot")
