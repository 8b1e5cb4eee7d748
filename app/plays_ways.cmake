# The ways in, reached the player's way on the bundled content: the town's
# buildings walked to and pressed, the NPCs touched and their operations
# chosen (growth_run.cmake on the characters of tests/fixtures/ways_chars.py).

# The post station, the well, the bookshelf and the escort agency say why
# they open nothing for this character; the bed shows its talk; the guest
# room flies the role into the wine house's map.
tervalo_growth_play(tervalo_play_walks_to_the_town_buildings town ways_town_peer.txt ways_town.play
                    "in:46:1,out:1076"
                    KEPT "fly.json|1MD|9002" CHARS ways_chars.py)
# The shopkeeper's chat, forge, giving, escort goods, station map and asking;
# the post master's bounty board, the way into the woods and the hired cart.
tervalo_growth_play(tervalo_play_chooses_the_town_npcs_operations npc ways_npc_peer.txt ways_npc.play
                    "in:127:1,out:1231,in:211:1,out:1285"
                    KEPT "enter_map.json|1ID|623,enter_map.json|2MD|3001,fly_map.json|1OD|620" CHARS ways_chars.py)
