#!/usr/bin/env python3
"""Builds the bundled sample content: the app package and the file-server tree.

    make_content.py OUT_DIR [--file-key TEXT] [--iv TEXT] [--project NAME]
                    [--platform FOLDER] [--server-patch N] [--skip-check]

First the content check (tools/content_check/content_check.py) runs on the
sources: when a reference of the content does not resolve, its faults are
printed and nothing is written (exit code 1). --skip-check leaves it out.

OUT_DIR/            the app package (the client's data folder, read through
                    "file://" addresses), main version 5 patch 3:
    config/mainversion.bundle   int32 main, int32 patch, eight "name:path" strings
    config/patchfilelist.bundle patch file list XML (the package's own patches)
    config/filecfg.bundle       single-file configuration XML
    config/res.bundle           resource catalogue (texts enciphered)
    config/xml.bundle           XML pack (the files of content/source/xml)
    config/csv.bundle           table pack (the tables of content/source/csv)
    res/*.bundle                the package's copies of the art bundles, the
                                necessary resources and the sounds
                                (content/source/res) and
                                the UI bundles: "ui_game_main" and one per
                                screen, from the screen descriptions through
                                tools/codegen and the documents of
                                content/ui/screens (with the atlases of
                                content/ui/screens/carried/ui_<Screen>)
    res/hud_package.bundle      the floating numbers' atlas "HUDAtlas" and the
                                HUD manager's document "GameHUD" (content/source/ui),
                                catalogued as the UI record "gamehud"
OUT_DIR/fileserver/PROJECT/PLATFORM/V5/   the file server's base path:
    config/versions.bundle      four int32 versions and two length-prefixed texts
    config/patchfilelist.bundle, filecfg.bundle, res.bundle, xml.bundle, csv.bundle
    res/*.bundle                the patched art bundles

Only these files are written (and OUT_DIR/fileserver is replaced whole), so
the rest of the content folder is left as it is. Every bundle is an uncompressed ZIP of one entry (tools/bundle/make_bundle.py,
--store), so the same inputs give the same bytes on every machine. Ciphers:
AES-256-CBC with PKCS#7 under the file key (its UTF-8 bytes zero-padded to 32)
and the 16-byte IV, made with the openssl command; pack bodies are gzip
(mtime 0) then enciphered; enciphered names and catalogue texts are Base64.
Only the python3 standard library and openssl are used.
"""

import argparse
import base64
import glob
import gzip
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SOURCE = os.path.join(ROOT, "content", "source")
sys.path.insert(0, os.path.join(HERE, "bundle"))
sys.path.insert(0, os.path.join(HERE, "codegen", "tervalo_codegen"))
import make_bundle  # noqa: E402
import screen_bundles  # noqa: E402

# The development values of the client's cipher settings.
DEFAULT_FILE_KEY = "Tv7FileKey8Jh2Qe5Wm9Zr3Yu6Lp1Cx4"
DEFAULT_IV = "TvloIv-2048+Pack"

PACKAGE_MAIN, PACKAGE_PATCH = 5, 3
MODEL_LABEL = "模型"


class Cipher:
    def __init__(self, key_text, iv_text):
        raw = key_text.encode("utf-8")[:32]
        self.key = (raw + b"\0" * (32 - len(raw))).hex()
        iv = iv_text.encode("utf-8")
        if len(iv) != 16:
            raise SystemExit("make_content: the IV must be 16 bytes of UTF-8")
        self.iv = iv.hex()
        self.cache = {}

    def encipher(self, data):
        if data not in self.cache:
            self.cache[data] = subprocess.run(
                ["openssl", "enc", "-aes-256-cbc", "-nosalt", "-K", self.key, "-iv", self.iv],
                input=data, stdout=subprocess.PIPE, check=True).stdout
        return self.cache[data]

    def text(self, s):
        """Base64 of the cipher of the UTF-8 text; empty stays empty."""
        if not s:
            return ""
        return base64.b64encode(self.encipher(s.encode("utf-8"))).decode("ascii")


def i32(v):
    return struct.pack("<i", v)


def string(s):
    data = s.encode("utf-8")
    return i32(len(data)) + data


def write_bundle(path, entry, data, more=None):
    """One entry named `entry` holding `data`, and the entries of `more`
    (entry name: bytes), through make_bundle."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, body in [(entry, data)] + sorted((more or {}).items()):
            os.makedirs(os.path.dirname(os.path.join(tmp, name + ".bytes")), exist_ok=True)
            with open(os.path.join(tmp, name + ".bytes"), "wb") as f:
                f.write(body)
        make_bundle.build(tmp, path, keep_ext=False, store=True)
    with open(path, "rb") as f:
        return len(f.read())


def version_bundle(csv, res, main, patch, android, ios):
    return i32(csv) + i32(res) + i32(main) + i32(patch) + string(android) + string(ios)


def main_version_file(main, patch, pairs):
    assert len(pairs) == 8
    return i32(main) + i32(patch) + b"".join(string(p) for p in pairs)


def patch_list(patches):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<PatchList>"]
    for (main, patch), files in patches:
        lines.append(f'  <Patch MainVersion="{main}" PatchVersion="{patch}">')
        for path, size in files:
            lines.append(f'    <File Path="{path}" Size="{size}"/>')
        lines.append("  </Patch>")
    lines.append("</PatchList>")
    return ("\n".join(lines) + "\n").encode("utf-8")


def catalogue(cipher, records):
    body = i32(len(records))
    for r in records:
        body += string(cipher.text(r["label"]))
        body += string(cipher.text(r["url"]))
        body += string(cipher.text(r["name"]))
        body += struct.pack("<iiIII", r["version"], r["size"], r["id"] & 0xFFFFFFFF, r.get("cache", 0), 0)
        body += string(cipher.text(r.get("fake", "")))
    return body


def pack(cipher, kind, entries):
    """Table pack (kind "csv": number, name, body) or XML pack ("xml": name, body)."""
    out = i32(len(entries))
    for e in entries:
        if kind == "csv":
            out += struct.pack("<I", e["number"])
        name = base64.b64encode(cipher.encipher(e["name"].encode("utf-8")))
        out += i32(len(name)) + name
        body = cipher.encipher(gzip.compress(e["text"].encode("utf-8"), mtime=0))
        out += i32(len(body)) + body
    return out


def art_bundle(path, name, text):
    return write_bundle(path, name, text.encode("utf-8"))


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def table_numbers():
    """csv name -> table number, from the table descriptions."""
    numbers = {}
    for desc in glob.glob(os.path.join(ROOT, "TervaloUtil", "Tables", "*.desc")):
        text = read_text(desc)
        for m in re.finditer(r"^table \w+ number=(\d+) csv=(\w+)", text, re.M):
            numbers[m.group(2)] = int(m.group(1))
        # The engine's own tables (the scene table) stand as placeholders.
        for m in re.finditer(r"^placeholder (\w+) number=(\d+)", text, re.M):
            numbers[m.group(1)] = int(m.group(2))
    return numbers


def csv_entries():
    numbers = table_numbers()
    entries = []
    for path in sorted(glob.glob(os.path.join(SOURCE, "csv", "*.csv"))):
        name = os.path.splitext(os.path.basename(path))[0]
        if name not in numbers:
            raise SystemExit(f"make_content: {path}: no table has the csv name {name}")
        entries.append({"number": numbers[name], "name": "csv/" + name, "text": read_text(path)})
    return sorted(entries, key=lambda e: e["number"])


def xml_entries(sizes):
    entries = []
    for path in sorted(glob.glob(os.path.join(SOURCE, "xml", "*.xml")), key=lambda p: os.path.basename(p).lower()):
        text = re.sub(r"\{size:(\w+)\}", lambda m: str(sizes[m.group(1)]), read_text(path))
        entries.append({"name": os.path.basename(path), "text": text})
    return entries


# The necessary resources of the load chain (content/source/res): label and id.
NECESSARY = [("vfx_guangquan01", "特效", 201), ("mdl_scene-001", MODEL_LABEL, 202),
             ("cut_package", "CutScene管理", 203)]
# The story clips' pack: the holder of the clip templates, one node document.
NECESSARY.append(("san_package", "场景动画", 240))
# The marker effects the load chain keeps by name (NecessaryResDispatch):
# the role's appearance, the pointer's arrow, the target rings of a quest
# and an enemy, and the quest markers over NPCs (main, slide and sect
# quests: to accept, in progress, to hand in).
NECESSARY += [(name, "特效", 10010 + i) for i, name in enumerate(
    ["vfx_playerborn", "vfx_jiantoudianji01", "vfx_guangquan05", "vfx_guangquan02", "vfx_task_main1",
     "vfx_task_main2", "vfx_wenhao02", "vfx_wenhao01", "vfx_task_side1", "vfx_wenhaoex02", "vfx_wenhaoex01"])]
# The sounds of the sound table (csv/Sound): a button's click, the role
# creation's music and the forge's intensify.
SOUNDS = [("mus_click", "声音", 205), ("mus_create", "声音", 206), ("mus_forge", "声音", 209)]
# The screens' centre effects (the effect names of the centre effect
# manager), each content/source/res/<name>.json: a hero's star raised (and
# the pet's basis), the role's level gained, an intensify, a level-up (the
# pet's blood) and a revival; and the ring of the NPC chosen.
UI_EFFECTS = [("ui_eff_hero_star", "特效", 8002), ("ui_eff_player_levelup", "特效", 8005),
              ("ui_eff_intensify_succeed", "特效", 8006), ("ui_eff_levelup_succeed", "特效", 8007),
              ("ui_eff_relive_succeed", "特效", 8008), ("ui_eff_npc_select", "特效", 8009)]
# The effects the screens' effect controls name: the meridian page's
# acupoints, the own skill's creation, the last hit of a fight, the treasure
# house's box opening (whose end opens the boxes), the pet map's found spot
# and the tower's layer.
UI_EFFECTS.append(("ui_eff_jingmai", "特效", 8015))
UI_EFFECTS.append(("ui_eff_custom_skill", "特效", 8016))
UI_EFFECTS.append(("ui_eff_last_hit", "特效", 8017))
UI_EFFECTS.append(("ui_eff_open_box", "特效", 8018))
UI_EFFECTS.append(("ui_eff_pet_find", "特效", 8019))
UI_EFFECTS.append(("ui_eff_pata", "特效", 8020))
# The making screen's working effects, one for each kind of making:
# carving, alchemy, cooking and brewing.
UI_EFFECTS.append(("vfx_cut01", "特效", 8021))
UI_EFFECTS.append(("vfx_liandan", "特效", 8022))
UI_EFFECTS.append(("vfx_cook", "特效", 8023))
UI_EFFECTS.append(("vfx_liangjiu", "特效", 8024))
# The scene configurations (the SceneCfgID of csv/Scene) and the models
# their entity lists place, each model content/source/res/<name>.json: the
# main city's (scene 1) and the woods' fight map's (scene 5).
CFG_LABEL = "地图配置"
# name, id, position, box size and the placed object's name (the model's
# name when None): the trigger volumes (BuildColliderCtrl) of the forge
# (building 1 of csv/Build), the kitchen (building 2), the growing field
# (building 3, with its eight plot places as children) and the library of
# the skill draws (building 4) and the challenge tower (building 5) beside
# the role's place in the town, then
# the town square, the scene block the whole town stands in (the block name
# of station 1 of csv/Station, whose map points place the town's NPCs). The
# role stands in the last block whose box holds it. A growing field's
# object is named by its growing area's number. After the square: the wine
# guest's building (7001), where a visiting NPC is met.
TOWN_MODELS = [("mdl_build_forge", 207, (2.0, 0.0, 1.0), (2.0, 2.0, 2.0), None),
               ("mdl_build_kitchen", 210, (4.0, 0.0, 1.0), (2.0, 2.0, 2.0), None),
               ("mdl_build_grow", 213, (6.0, 0.0, 1.0), (2.0, 2.0, 2.0), "1"),
               ("mdl_build_library", 217, (8.0, 0.0, 1.0), (2.0, 2.0, 2.0), None),
               ("mdl_build_tower", 254, (10.0, 0.0, 1.0), (2.0, 2.0, 2.0), None),
               ("mdl_town_square", 211, (0.0, 0.0, 0.0), (200.0, 40.0, 200.0), None),
               ("mdl_build_visit", 7001, (12.0, 0.0, 1.0), (2.0, 2.0, 2.0), None)]
# The town's trigger zones (content/source/res/mdl_town_zones.json): a quest
# zone, an area zone, the waypoints of the town quest's second state and a
# cut scene's zone, south-west of the square, and north of the role's place
# the waypoints of the ferry guide's road (shown while the guide marker
# names the ferry guide, each leading the arrow of its move step). Its box
# is flat in x, so that the role never stands in it as in a block (the
# square stays the block).
TOWN_MODELS.append(("mdl_town_zones", 6001, (0.0, 0.0, 0.0), (0.0, 40.0, 200.0), None))
# The wine house's building, by the visit's.
TOWN_MODELS.append(("mdl_build_wine", 9004, (14.0, 0.0, 1.0), (2.0, 2.0, 2.0), None))
# The pet map's building (building 8001 of csv/Build, of the pet-map type)
# beside the tower, before the town square.
TOWN_MODELS.insert(5, ("mdl_build_petmap", 8003, (18.0, 0.0, 1.0), (2.0, 2.0, 2.0), None))
# The secret hall (building 5001), after the square, away from the role's
# place.
TOWN_MODELS.append(("mdl_build_secret", 5001, (16.0, 0.0, 1.0), (2.0, 2.0, 2.0), None))
# The pill room and the brewery (buildings 9201 and 9202, of types LianDan
# and NiangJiu), north of the role's place, where no walk of the town
# passes (the scene's tree holds x and z from 0 to 64 only).
TOWN_MODELS.append(("mdl_build_liandan", 10500, (8.0, 0.0, 14.0), (2.0, 2.0, 2.0), None))
TOWN_MODELS.append(("mdl_build_niangjiu", 10501, (10.0, 0.0, 14.0), (2.0, 2.0, 2.0), None))
# The town's travel point: the ferry house's volume (FlyColliderCtrl, travel
# point 1001 of csv/FlyMap), behind the buildings.
TOWN_MODELS.append(("mdl_fly_ferry", 1001, (6.0, 10.0, 6.0), (2.0, 2.0, 2.0), None))
# The town's east gate (TriggerController of row 1001 of csv/MapCollider,
# open in double hour 5 of the game clock), its barrier a child shown while
# it is shut.
TOWN_MODELS.append(("mdl_gate_east", 1002, (16.0, 10.0, 8.0), (2.0, 2.0, 2.0), None))
# The tea house, the town's visit building (building 1001 of csv/Build, of
# type VisitItem), past the pet valley's.
TOWN_MODELS.append(("mdl_build_teahouse", 1003, (20.0, 0.0, 1.0), (2.0, 2.0, 2.0), None))
# The market (building 2001, of type ShenMiShop), past the tea house.
TOWN_MODELS.append(("mdl_build_market", 8011, (22.0, 0.0, 1.0), (2.0, 2.0, 2.0), None))
# Past the market on the same row: the warehouse (building 9101, of type
# CangKu), the post station (Mail), the well (Water), the bookshelf
# (ShuJia), the escort agency (Cart), the guest room (Room, into the wine
# house's map) and the bed (Chuang, its talk).
TOWN_MODELS += [("mdl_build_cangku", 10000, (24.0, 0.0, 1.0), (2.0, 2.0, 2.0), None),
                ("mdl_build_mail", 10001, (26.0, 0.0, 1.0), (2.0, 2.0, 2.0), None),
                ("mdl_build_water", 10002, (28.0, 0.0, 1.0), (2.0, 2.0, 2.0), None),
                ("mdl_build_shujia", 10003, (30.0, 0.0, 1.0), (2.0, 2.0, 2.0), None),
                ("mdl_build_cart", 10004, (32.0, 0.0, 1.0), (2.0, 2.0, 2.0), None),
                ("mdl_build_room", 10005, (34.0, 0.0, 1.0), (2.0, 2.0, 2.0), None),
                ("mdl_build_chuang", 10006, (36.0, 0.0, 1.0), (2.0, 2.0, 2.0), None)]
# name, id: the creature models, each content/source/res/<name>.json: the
# NPC models (the m_nResID of csv/Npc), the woods' bandit (csv/Monster 101)
# and the fighters the heroes of csv/Hero field (rows 0 and 1).
NPC_MODELS = [("mdl_npc_wang", 212), ("mdl_monster_bandit", 220), ("mdl_hero_youth", 221),
              ("mdl_hero_heroine", 222)]
# The main role's body (Common.xml's ResInfo, either sex): tagged Player,
# with a capsule on a kinematic body, which the scenes' trigger zones feel.
NPC_MODELS.append(("mdl_main_role", 6002))
# The fight maps' scenes: the arena's (scene 2 of csv/Scene, the scene of
# fight map 2 of csv/WorldMapCfg), whose fight grid stands around the map's
# born point, and the woods' clearing (scene 5, of fight map 2002). Their
# children are the fight places (tagged FightTitle, named by their
# position: 1 to 9 the player's side, 11 to 19 the rivals') the battle
# set-up stands the fighters on.
FIGHT_GRID_MODELS = [("mdl_fight_grid", 250, (0.0, 0.0, 0.0), (40.0, 10.0, 40.0), None)]
FIGHT_MODELS = [("mdl_fight_clearing", 224, (0.0, 0.0, 0.0), (200.0, 40.0, 200.0), None)]
# name, id: the fighters' bone models (the m_nResID of csv/Monster and
# csv/Hero), each content/source/res/<name>.json: the tower's guards and the
# swordsman.
BONE_LABEL = "骨骼"
MONSTER_BONES = [("skn_tower_guard", 252), ("skn_swordsman", 253)]
# name, id: the crops' bone models, one for each growth stage (the model
# columns of csv/Grow, sown to withered), each content/source/res/<name>.json.
CROP_BONES = [("skn_crop_seed", 281), ("skn_crop_sprout", 282), ("skn_crop_stalk", 283), ("skn_crop_flower", 284),
              ("skn_crop_fruit", 285), ("skn_crop_ripe", 286), ("skn_crop_withered", 287)]
# name, id: the treasure house's dug boxes (the ModelID of Common.xml's
# TreasureHouse boxes), each content/source/res/<name>.json.
BOX_BONES = [("skn_treasure_box", 9001)]
# name, id: the pets' bone models (the m_nResID of csv/Pet), each
# content/source/res/<name>.json, with the fighters' clips: the pet stands
# and runs after the main role.
PET_BONES = [("skn_pet_wildcat", 8001)]
# The fighters' clips (content/source/res/clips_fighter.json: stand, born,
# run, hit, die and the attack whose events are the hit points of
# csv/SkillInfo), the entry "clips/fighter" of each fighting model's bundle.
FIGHTER_CLIPS = ("clips_fighter", "clips/fighter")
FIGHTING_MODELS = {"mdl_monster_bandit", "mdl_hero_youth", "mdl_hero_heroine", "skn_tower_guard", "skn_swordsman"}
FIGHTING_MODELS |= {name for name, _ in PET_BONES}
# The tournament's fight scene (scene 11 of csv/Scene, the scene of the
# tournament's fight map 3030): its configuration places the ring, whose
# children are the fight grid's markers in a box that holds the whole fight.
RING_MODELS = [("mdl_fight_ring", 261, (0.0, 0.0, 0.0), (60.0, 20.0, 60.0), None)]
# The tournament fighters' model (the m_nResID of hero 260 of csv/Hero):
# the node document, its controller and its clips (content/source/res/
# fighter), whose attack raises the hit point the skill information of
# csv/SkillInfo names; and the animator configuration among the necessary
# resources (csv/NecessaryRes), which holds the controller by its name.
FIGHTER_MODEL = ("mdl_tourn_fighter", 262)
ANIMATOR_CFG = ("ctr_animatorcfg_package", "动作配置", 263)
FIGHTER_CONTROLLER = "tourn_fighter"
# The treasure house's scene (scene 9001, of map 9001): the town's square
# as its ground, where the dug boxes stand.
TREASURE_MODELS = [("mdl_town_square", 211, (0.0, 0.0, 0.0), (200.0, 40.0, 200.0), None)]
# The wine house's scene (scene 9002, of map 9002): the square and the
# tavern's four seats (buildings 9002 to 9005 of csv/Build, the hero slots
# 0 to 3), where the tavern's heroes sit.
WINE_SEATS = [("mdl_build_seat%d" % (i + 1), 9005 + i, (2.0 + 2.0 * i, 0.0, 3.0), (1.5, 2.0, 1.5), None)
              for i in range(4)]
WINE_MODELS = [TREASURE_MODELS[0]] + WINE_SEATS
SCENE_CFGS = [("cfg_scene-001", 208, TOWN_MODELS), ("cfg_scene-002", 251, FIGHT_GRID_MODELS),
              ("cfg_scene-005", 223, FIGHT_MODELS), ("cfg_scene-011", 260, RING_MODELS),
              ("cfg_scene-9001", 9002, TREASURE_MODELS), ("cfg_scene-9002", 9003, WINE_MODELS)]
# The woods' scene (scene 3, of exploration map 3001): its mechanisms, a
# sliding route with its two points, a raft that moves off when the role
# steps on it and a trap, in a box that holds the whole map.
WOODS_MODELS = [("mdl_woods_mechanisms", 2003, (0.0, 0.0, 0.0), (200.0, 40.0, 200.0), None)]
SCENE_CFGS.append(("cfg_scene-003", 2002, WOODS_MODELS))
# The pet valley's scene (scene 4, of the pet map 12): the town's square as
# its ground, where the search spots are found.
SCENE_CFGS.append(("cfg_scene-004", 8004, TREASURE_MODELS))
# name, id, width, height, colour: the scenes' big minimaps (the BigMiniMap
# of csv/Scene), light-map bundles whose document holds the picture: the
# pet valley's, one grass-green picture.
LIGHT_LABEL = "光照图"
BIG_MINIMAPS = [("ltm_scene-004", 8010, 64, 64, (96, 160, 80))]
UI_LABEL = "UI"
UI_FIRST_ID = 300
HUD_BUNDLE = "hud_package.bundle"
# The floating numbers' record: a UI record named after the manager's
# template, which the game loads right after the main UI.
HUD_RECORD = ("gamehud", 204)


def scene_cfg(name, models):
    """A scene configuration data-block file: type 2147483647, the name,
    version 1, flag 0; the blocks lights, shadow, cameradata, entityList,
    rendersetting and mapPoint (version 1 each); then "end" and 0. The entity
    list places each model (id, position, box size, the placed object's
    name) as a static entity (resource type 3, a model) in its box."""
    def text(t):
        b = t.encode("utf-8")
        return struct.pack("<i", len(b)) + b

    def floats(*values):
        return struct.pack("<%df" % len(values), *values)

    def block(block_name, data):
        return text(block_name) + struct.pack("<I", 1) + data

    white, black = (1, 1, 1, 1), (0, 0, 0, 1)
    lights = floats(*white) + floats(1) + struct.pack("<IIiI", 0, 10, -1, 1) + floats(0, 0, 0, 1)
    shadow = struct.pack("<H", 1) + floats(0.3, 0.05, 4, 1)
    camera = (floats(45, 1000, 0.3) + struct.pack("<i", -1) + floats(1.5, 0.5, 1, 0.5) + struct.pack("<i?", 2, False)
              + floats(*black) + floats(*black) + floats(*black) + floats(0) + floats(*black) + floats(*black)
              + floats(0))
    records = b""
    for model, number, pos, size, placed in models:
        records += floats(*pos) + floats(1, 1, 1) + floats(0, 0, 0, 1) + struct.pack("<i", 0)
        records += struct.pack("<????I", True, False, False, False, number) + text(placed or model)
        records += struct.pack("<ii", 3, 0) + floats(*size) + floats(*pos)
    entities = struct.pack("<i", len(models)) + records
    render = (struct.pack("<i", -1) + floats(*white) + floats(0) + struct.pack("<?", False) + floats(0, 0, 0, 0)
              + floats(0, 0) + struct.pack("<H", 0) + floats(0, 0))
    blocks = (block("lights", lights) + block("shadow", shadow) + block("cameradata", camera)
              + block("entityList", entities) + block("rendersetting", render)
              + block("mapPoint", struct.pack("<i", 0)))
    return struct.pack("<i", 2147483647) + text(name) + struct.pack("<i", 1) + b"\x00" + blocks + text("end") + \
        struct.pack("<i", 0)


def png(width, height, colour):
    """A picture of one colour as PNG bytes (RGB, 8 bits, no filter)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    row = b"\0" + bytes(colour) * width
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(row * height, 9))
            + chunk(b"IEND", b""))


def big_minimap(name):
    """The light-map document: its pictures in a Texture2DHolder."""
    return json.dumps({"format": "stage.nodes/1", "root": {"name": name, "components": [
        {"type": "Texture2DHolder", "settings": {"texs": [name + ".png"]}}]}}).encode("utf-8")


def screen_documents(tmp):
    """Runs the screens family of the generator; returns its documents folder."""
    subprocess.run([sys.executable, os.path.join(HERE, "codegen", "codegen.py"), "--family", "screens",
                    "--root", ROOT, "--out", tmp, "TervaloUtil/Screens/screens.desc",
                    "TervaloUtil/Screens/views.desc"], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(tmp, "TervaloUtil", "Screens", "Documents")


def fighter_resources(package):
    """The fighters' model bundle and the animator configuration bundle."""
    source = os.path.join(SOURCE, "res", "fighter")
    controller = os.path.join(source, FIGHTER_CONTROLLER + ".xml")
    name, number = FIGHTER_MODEL
    cfg_name, cfg_label, cfg_number = ANIMATOR_CFG
    parts = {name: {name + ".json": os.path.join(source, name + ".json"),
                    "ctrl/" + FIGHTER_CONTROLLER + ".xml": controller,
                    "clips/" + FIGHTER_CONTROLLER + ".json": os.path.join(source, FIGHTER_CONTROLLER + "_clips.json")},
             cfg_name: {cfg_name + ".json": os.path.join(source, cfg_name + ".json"),
                        FIGHTER_CONTROLLER + ".xml": controller}}
    for bundle, files in parts.items():
        with tempfile.TemporaryDirectory() as tmp:
            for entry, path in files.items():
                os.makedirs(os.path.dirname(os.path.join(tmp, entry)), exist_ok=True)
                shutil.copyfile(path, os.path.join(tmp, entry))
            make_bundle.build(tmp, os.path.join(package, "res", bundle + ".bundle"), keep_ext=False, store=True)


def scene_models():
    """Each model the scene configurations place, once, in the order they
    place them (the town's square serves several scenes)."""
    models = []
    for _, _, placed in SCENE_CFGS:
        for m in placed:
            if (m[0], m[1]) not in models:
                models.append((m[0], m[1]))
    return models


def own_records(ui_bundles):
    """The catalogue records of the package's own resources (the same on
    both sides: never patched), given the UI bundles' file names."""
    records = [{"label": label, "url": f"res/{name}.bundle", "name": name, "id": number}
               for name, label, number in NECESSARY + SOUNDS]
    records += [{"label": MODEL_LABEL, "url": f"res/{name}.bundle", "name": name, "id": number}
                for name, number in scene_models() + NPC_MODELS]
    records += [{"label": BONE_LABEL, "url": f"res/{name}.bundle", "name": name, "id": number}
                for name, number in MONSTER_BONES + CROP_BONES + BOX_BONES + PET_BONES]
    records += [{"label": CFG_LABEL, "url": f"res/{name}.bundle", "name": name, "id": number}
                for name, number, _ in SCENE_CFGS]
    records += [{"label": LIGHT_LABEL, "url": f"res/{name}.bundle", "name": name, "id": number}
                for name, number, _, _, _ in BIG_MINIMAPS]
    name, number = FIGHTER_MODEL
    cfg_name, cfg_label, cfg_number = ANIMATOR_CFG
    records += [{"label": MODEL_LABEL, "url": f"res/{name}.bundle", "name": name, "id": number},
                {"label": cfg_label, "url": f"res/{cfg_name}.bundle", "name": cfg_name, "id": cfg_number}]
    records += [{"label": label, "url": f"res/{name}.bundle", "name": name, "id": number}
                for name, label, number in UI_EFFECTS]
    records.append({"label": UI_LABEL, "url": f"res/{HUD_BUNDLE}", "name": HUD_RECORD[0], "id": HUD_RECORD[1]})
    # ui_game_main first, then the screens in name order.
    names = sorted(ui_bundles, key=lambda n: (n != "ui_game_main.bundle", n))
    for i, bundle in enumerate(names):
        records.append({"label": UI_LABEL, "url": f"res/{bundle}", "name": bundle[:-len(".bundle")],
                        "id": UI_FIRST_ID + i})
    for r in records:
        r["version"] = PACKAGE_MAIN * 1000 + PACKAGE_PATCH
        r["size"] = 0
    return records


def package_resources(package):
    """The necessary resources, the sounds and the UI bundles into the package's res/;
    returns their catalogue records."""
    for name, _, _ in NECESSARY + SOUNDS:
        with open(os.path.join(SOURCE, "res", name + ".json"), "rb") as f:
            write_bundle(os.path.join(package, "res", name + ".bundle"), name, f.read())
    with open(os.path.join(SOURCE, "res", FIGHTER_CLIPS[0] + ".json"), "rb") as f:
        clips = {FIGHTER_CLIPS[1]: f.read()}
    for name, _ in scene_models() + NPC_MODELS + MONSTER_BONES + CROP_BONES + BOX_BONES + PET_BONES:
        with open(os.path.join(SOURCE, "res", name + ".json"), "rb") as f:
            write_bundle(os.path.join(package, "res", name + ".bundle"), name, f.read(),
                         clips if name in FIGHTING_MODELS else None)
    for cfg_name, _, models in SCENE_CFGS:
        write_bundle(os.path.join(package, "res", cfg_name + ".bundle"), cfg_name, scene_cfg(cfg_name, models))
    for name, _, width, height, colour in BIG_MINIMAPS:
        write_bundle(os.path.join(package, "res", name + ".bundle"), name, big_minimap(name),
                     {name + ".png": png(width, height, colour)})
    fighter_resources(package)
    with tempfile.TemporaryDirectory() as tmp:
        names = screen_bundles.pack(screen_documents(tmp), os.path.join(ROOT, "content", "ui", "screens"),
                                    os.path.join(package, "res"))
    # After the screens, whose packing clears the ui_ bundles that are no screen.
    for name, _, _ in UI_EFFECTS:
        with open(os.path.join(SOURCE, "res", name + ".json"), "rb") as f:
            write_bundle(os.path.join(package, "res", name + ".bundle"), name, f.read())
    # The floating numbers: the manager's template and its atlas in one bundle.
    make_bundle.build(os.path.join(SOURCE, "ui"), os.path.join(package, "res", HUD_BUNDLE), keep_ext=False, store=True)
    return own_records(names)


# The art bundles, with the patch that last changed each (0: only the package's).
ART = [
    ("mdl_sword", 4, "sword, forged in patch 4"),
    ("mdl_shield", 4, "shield, painted in patch 4"),
    ("mdl_helmet", 5, "helmet, added in patch 5"),
    ("dep_common", 6, "shared materials, patch 6"),
    ("mdl_boots", 7, "boots, added in patch 7"),
    ("mdl_cloak", 0, "cloak, as the package has it"),
]


def art_records():
    """The catalogue records of the art bundles (the dependence bundles enter
    through ResDepend.xml), each with the patch that last changed it."""
    return [{"label": MODEL_LABEL, "url": f"res/{name}.bundle", "name": name, "id": 101 + i, "patch": patch}
            for i, (name, patch, _) in enumerate(ART) if not name.startswith("dep_")]


def build(out, file_key=DEFAULT_FILE_KEY, iv=DEFAULT_IV, project="Tervalo", platform="Windows", server_patch=7,
          unknown_file=False):
    """unknown_file: the server's patch 7 also lists a file the catalogue lacks."""
    cipher = Cipher(file_key, iv)
    package = out
    server = os.path.join(out, "fileserver", project, platform, f"V{PACKAGE_MAIN}")
    shutil.rmtree(os.path.join(out, "fileserver"), ignore_errors=True)

    # Art bundles: the package holds every one at its first form, the server
    # the patched ones.
    sizes = {}
    for name, patch, text in ART:
        art_bundle(os.path.join(package, "res", name + ".bundle"), name, name + ", as shipped")
        if patch:
            sizes[name] = art_bundle(os.path.join(server, "res", name + ".bundle"), name, text)

    own = package_resources(package)

    def records(server_side):
        recs = list(own)
        for r in art_records():
            patch = r["patch"]
            changed = server_side and patch and patch <= server_patch
            recs.append({"label": r["label"], "url": r["url"], "name": r["name"],
                         "version": PACKAGE_MAIN * 1000 + (patch if changed else PACKAGE_PATCH),
                         "size": sizes.get(r["name"], 0) if changed else 0, "id": r["id"]})
        return recs

    xml = xml_entries(sizes)
    csv = csv_entries()
    filecfg = '<?xml version="1.0" encoding="utf-8"?>\n<FileCfg>\n  <pack name="default" Diamond="csv/Diamond"/>\n</FileCfg>\n'

    fake_pairs = [f"{n}:config/{n}" for n in ("mainversion.bundle", "versions.bundle", "patchfilelist.bundle",
                                               "filecfg.bundle", "res.bundle", "xml.bundle", "csv.bundle",
                                               "ulua.bundle")]
    pkg_cfg = os.path.join(package, "config")
    write_bundle(os.path.join(pkg_cfg, "mainversion.bundle"), "mainversion",
                 main_version_file(PACKAGE_MAIN, PACKAGE_PATCH, fake_pairs))
    write_bundle(os.path.join(pkg_cfg, "patchfilelist.bundle"), "patchfilelist",
                 patch_list([((PACKAGE_MAIN, 2), [("res/mdl_cloak.bundle", 0)])]))
    write_bundle(os.path.join(pkg_cfg, "filecfg.bundle"), "filecfg", filecfg.encode("utf-8"))
    write_bundle(os.path.join(pkg_cfg, "res.bundle"), "res", catalogue(cipher, records(False)))
    write_bundle(os.path.join(pkg_cfg, "xml.bundle"), "xml", pack(cipher, "xml", xml))
    write_bundle(os.path.join(pkg_cfg, "csv.bundle"), "csv", pack(cipher, "csv", csv))

    srv_cfg = os.path.join(server, "config")
    write_bundle(os.path.join(srv_cfg, "versions.bundle"), "versions",
                 version_bundle(12, 40, PACKAGE_MAIN, server_patch, "android-core", "ios-core"))
    patches = [
        ((4, 9), [("res/mdl_sword.bundle", 1)]),
        ((5, 2), [("res/mdl_sword.bundle", 1)]),
        ((5, 4), [("res/mdl_sword.bundle", sizes["mdl_sword"]), ("res/mdl_shield.bundle", sizes["mdl_shield"])]),
        ((5, 5), [("res/mdl_helmet.bundle", sizes["mdl_helmet"])]),
        ((5, 6), [("res/dep_common.bundle", sizes["dep_common"]), ("res/mdl_sword.bundle", sizes["mdl_sword"])]),
        ((5, 7), [("res/mdl_boots.bundle", sizes["mdl_boots"])] + ([("res/mdl_lost.bundle", 10)] if unknown_file else [])),
        ((6, 1), [("res/mdl_sword.bundle", 1)]),
    ]
    patches = [p for p in patches if p[0][0] != PACKAGE_MAIN or p[0][1] <= server_patch]
    write_bundle(os.path.join(srv_cfg, "patchfilelist.bundle"), "patchfilelist", patch_list(patches))
    write_bundle(os.path.join(srv_cfg, "filecfg.bundle"), "filecfg", filecfg.encode("utf-8"))
    write_bundle(os.path.join(srv_cfg, "res.bundle"), "res", catalogue(cipher, records(True)))
    write_bundle(os.path.join(srv_cfg, "xml.bundle"), "xml", pack(cipher, "xml", xml))
    write_bundle(os.path.join(srv_cfg, "csv.bundle"), "csv", pack(cipher, "csv", csv))

    manifest = {"package": [PACKAGE_MAIN, PACKAGE_PATCH], "server": [PACKAGE_MAIN, server_patch],
                "project": project, "platform": platform}
    with open(os.path.join(out, "fileserver", "content.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1, sort_keys=True)
        f.write("\n")
    return server


def main(argv):
    ap = argparse.ArgumentParser(description="Build the app package and the file-server tree.")
    ap.add_argument("out")
    ap.add_argument("--file-key", default=DEFAULT_FILE_KEY)
    ap.add_argument("--iv", default=DEFAULT_IV)
    ap.add_argument("--project", default="Tervalo")
    ap.add_argument("--platform", default="Windows")
    ap.add_argument("--server-patch", type=int, default=7)
    ap.add_argument("--skip-check", action="store_true", help="leave the content check out")
    args = ap.parse_args(argv)
    if not args.skip_check:
        sys.path.insert(0, os.path.join(HERE, "content_check"))
        import content_check  # noqa: E402
        faults = content_check.check(ROOT)
        if faults:
            for line in faults:
                print(line, file=sys.stderr)
            print(f"make_content: {len(faults)} references of the content do not resolve; nothing written",
                  file=sys.stderr)
            return 1
    build(args.out, args.file_key, args.iv, args.project, args.platform, args.server_patch)
    print(f"{args.out}: package {PACKAGE_MAIN}.{PACKAGE_PATCH}, server {PACKAGE_MAIN}.{args.server_patch}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
