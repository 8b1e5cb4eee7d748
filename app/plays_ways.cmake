# The ways in, reached the player's way on the bundled content: the town's
# buildings walked to and pressed, the NPCs touched and their operations
# chosen (growth_run.cmake on the characters of tests/fixtures/ways_chars.py).

# The post station, the well, the bookshelf and the escort agency say why
# they open nothing for this character; the bed shows its talk; the guest
# room flies the role into the wine house's map.
tervalo_growth_play(tervalo_play_walks_to_the_town_buildings town ways_town_peer.txt ways_town.play
                    "in:46:2,out:1076,out:1077"
                    KEPT "fly.json|1MD|9002" CHARS ways_chars.py)
# The shopkeeper's chat, forge, giving, escort goods, station map and asking;
# the post master's bounty board, asking the way, the way into the woods and
# the hired cart; the temple keeper's altar, stay and ginger; the martial
# master's fights.
tervalo_growth_play(tervalo_play_chooses_the_town_npcs_operations npc ways_npc_peer.txt ways_npc.play
                    "in:127:1,out:1231,in:211:1,out:1285,in:122:1,out:1225,in:99:2,out:1047"
                    KEPT "enter_map.json|1ID|623,enter_map.json|2MD|3001,fly_map.json|1OD|620,bind_relive.json|1SD|1,bind_relive.json|2ID|640"
                    CHARS ways_chars.py)
# The quest countdown on the task pool's entry of the timed quest, which
# runs out there: the change request goes out once and the server ends it.
tervalo_growth_play(tervalo_play_counts_a_quest_down_on_the_task_pool timed ways_countdown_peer.txt ways_countdown.play
                    "out:1215,in:115:1,out:1080"
                    KEPT "change_quest.json|1QD|2" CHARS ways_chars.py QUEST_FRAME timed_quest)
# The scripture hall's keeper: the secret draw, the secret screen's level-up
# and bag pages and the secrets' shop, none of which asks the server.
tervalo_growth_play(tervalo_play_chooses_the_scripture_keepers_operations secret secret_world_peer.txt ways_secret.play
                    "in:47,in:322:0,in:323:0"
                    CHARS ways_chars.py)
# The keeper's secret draw on a main hero below its level: the tip names
# the level and nothing opens or goes out.
tervalo_growth_play(tervalo_play_refuses_the_keepers_draw_below_its_level secret_low secret_world_peer.txt
                    ways_secret_low.play "in:47,in:322:0,in:323:0"
                    CHARS ways_chars.py)
# The Taoist's sect operations on a main hero who has left a sect (joining
# refused for the wait, the others answered with his talk), the physician's
# ginger brew (230, 1342).
tervalo_growth_play(tervalo_play_chooses_the_sect_masters_operations sect ways_sect_peer.txt ways_sect.play
                    "in:230:1,out:1342,out:1047"
                    KEPT "npc_operation.json|1OD|805"
                    CHARS ways_chars.py)
# The town's south point of an experience NPC: the wandering swordsman
# placed as the role comes near, touched and his chat chosen; nothing is
# sent.
tervalo_growth_play(tervalo_play_walks_to_the_towns_experience_npc npc ways_points_peer.txt ways_points.play
                    "in:230:0" CHARS ways_chars.py)
