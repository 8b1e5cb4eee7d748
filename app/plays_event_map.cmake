# The hero search's event map on the bundled content: the pine ridge
# (map 9650) reached by its bait from the world map, and the event NPC on
# it paid the player's way (growth_run.cmake on the character of
# tests/fixtures/event_chars.py).

# The search (222) answered with an event on the ridge (1333) flies the role
# there (46, 1076, 47, 1077); the scholar's purse paid (228) takes the
# money (1044) and is answered as a gift (1334), and he leaves his point
# (49, 1079).
tervalo_growth_play(tervalo_play_pays_the_event_npc_on_the_event_map ridge event_map_peer.txt event_map.play
                    "in:222:1,out:1333,in:46,out:1076,in:47,out:1077,in:228:1,out:1044,out:1334,in:49:1,out:1079"
                    KEPT "search.json|1SD/0|8150,search.json|1SD/1|0,fly.json|1MD|9650,fly.json|2NP|1,give_money.json|1ED|9650,give_money.json|2ND|9650,give_money.json|3ND|9650,delete_npc.json|2MD|9650"
                    CHARS event_chars.py)
