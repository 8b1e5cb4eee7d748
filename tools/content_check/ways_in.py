"""The ways in: every way a player opens a screen or an action from the world
(a town building by its type, an NPC operation by its type, an item action,
a map point kind, a button of the town's HUD), each with the content rows
that offer it or the reason this client gives it none.

The table is ways_in.csv beside this file, one way a line:

  kind        building | operation | item | point | button
  name        the building type (eBuild_BuildType), the operation type
              (eNpcOperate_OperateType), the item action, the map point kind
              (eMapPoint_MatchType) or the HUD button's node name
  offered by  space-separated Table:id (a row of content/source/csv) or
              screen:Root/Node (a node of a shipped screen document)
  reason      why no row offers it; "pending" marks a way whose rows are
              still to be written, which is a fault like an empty line

The lists the table must cover come from the code and the shipped screens,
not from a hand copy: the building types the town's building switch handles
(GameMainLogic::OpeBuildUI), every operation type the code names, the map
point kinds of the table's description, the buttons of the shipped town HUD.

faults(root, content) gives the fault lines, in the content check's form."""

import csv
import glob
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "ways_in.csv")
PENDING = "pending"
KINDS = ("building", "operation", "item", "point", "button")

BUILD_SWITCH = os.path.join("Tervalo", "World", "GameMainLogicBuild.cpp")
CODE_FOLDERS = ("Tervalo", "TervaloUtil", "SceneScripts")
POINT_DESC = os.path.join("TervaloUtil", "Tables", "MapPoint.desc")
TOWN_HUD = os.path.join("ui", "screens", "ui_GameMain.json")

# The column a named row of a table must hold the way's name in, where the
# table types its rows.
TYPE_COLUMN = {("building", "Build"): "m_strBuildType", ("operation", "NpcOperate"): "m_strOperateType",
               ("point", "MapPoint"): "m_strMatchType"}


def _strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def building_types(root):
    """The building types the town's building switch has a case for."""
    with open(os.path.join(root, BUILD_SWITCH), encoding="utf-8") as f:
        text = _strip_comments(f.read())
    start = text.find("void GameMainLogic::OpeBuildUI(")
    if start < 0:
        return set()
    end = text.find("\nvoid ", start + 1)
    body = text[start:end if end > 0 else len(text)]
    return set(re.findall(r"case\s+BT::eBuildType_(\w+)\s*:", body))


def operation_types(root):
    """Every NPC operation type the code names."""
    names = set()
    for folder in CODE_FOLDERS:
        for path in glob.glob(os.path.join(root, folder, "**", "*.*"), recursive=True):
            if not path.endswith((".cpp", ".h")):
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                names |= set(re.findall(r"\beOperateType_(\w+)", _strip_comments(f.read())))
    return names - {"None", "Max"}


def point_kinds(root):
    """The map point kinds a row of MapPoint.csv can hold (the members the
    description does not mark nocsv), and those it cannot."""
    kinds, not_in_rows = set(), set()
    inside = False
    with open(os.path.join(root, POINT_DESC), encoding="utf-8") as f:
        for line in f:
            if line.startswith("enum eMapPoint_MatchType"):
                inside = True
                continue
            if inside and not line.startswith(" "):
                break
            m = re.match(r"\s+member (\w+) \d+(.*)", line) if inside else None
            if m and m.group(1) not in ("None", "Max"):
                (not_in_rows if "nocsv" in m.group(2) else kinds).add(m.group(1))
    return kinds, not_in_rows


def hud_buttons(content):
    """The buttons directly under the shipped town HUD's root."""
    try:
        with open(os.path.join(content, TOWN_HUD), encoding="utf-8") as f:
            root = json.load(f).get("root", {})
    except (OSError, ValueError):
        return set()
    return {c.get("name", "") for c in root.get("children", []) if c.get("name", "").startswith("Button_")}


def _node(content, path):
    """Whether a shipped screen document has the node Root/Child/..."""
    parts = path.split("/")
    docs = glob.glob(os.path.join(content, "ui", "screens", "*.json"))
    for doc in docs:
        try:
            with open(doc, encoding="utf-8") as f:
                node = json.load(f).get("root", {})
        except (OSError, ValueError):
            continue
        if node.get("name") != parts[0]:
            continue
        for name in parts[1:]:
            node = next((c for c in node.get("children", []) if c.get("name") == name), None)
            if node is None:
                break
        if node is not None:
            return True
    return False


def _tables(content):
    out = {}
    for path in glob.glob(os.path.join(content, "source", "csv", "*.csv")):
        with open(path, encoding="utf-8", newline="") as f:
            lines = list(csv.reader(f))
        if not lines:
            continue
        header = lines[0]
        rows = {}
        for cells in lines[3:]:
            if cells and cells[0].strip():
                rows[cells[0].strip()] = dict(zip(header, cells))
        out[os.path.splitext(os.path.basename(path))[0]] = rows
    return out


def read_table(path=TABLE):
    """The table's entries: (line, kind, name, refs, reason)."""
    entries = []
    with open(path, encoding="utf-8", newline="") as f:
        for number, cells in enumerate(csv.reader(f), start=1):
            if number == 1 or not cells or not "".join(cells).strip() or cells[0].startswith("#"):
                continue
            cells = (cells + ["", "", "", ""])[:4]
            kind, name, refs, reason = (c.strip() for c in cells)
            entries.append((number, kind, name, refs.split(), reason))
    return entries


def _offered_operations(tables):
    """The NpcOperate ids some NPC or building offers."""
    offered = set()
    for table, column in (("Npc", "m_strOperate"), ("Build", "m_strNpcOpeList")):
        for cells in tables.get(table, {}).values():
            offered |= {p.strip() for p in cells.get(column, "").split("|") if p.strip()}
    return offered


def faults(root, content, path=TABLE):
    """The fault lines of the table against the code and the content."""
    out = []
    where = os.path.basename(path)

    def add(what_of, what):
        out.append(f"way: {where} {what_of}: {what}")

    try:
        entries = read_table(path)
    except OSError as e:
        return [f"way: {where}: cannot be read ({e})"]
    tables = _tables(content)
    offered = _offered_operations(tables)
    kinds, not_in_rows = point_kinds(root)
    known = {"building": building_types(root), "operation": operation_types(root), "point": kinds | not_in_rows,
             "button": hud_buttons(content)}
    sources = {"building": f"the town's building switch ({BUILD_SWITCH}) handles it",
               "operation": "the code names it", "point": f"{POINT_DESC} names it",
               "button": f"the shipped town HUD ({TOWN_HUD}) has it"}
    listed = {}
    for number, kind, name, refs, reason in entries:
        label = f"line {number} {kind} {name}"
        if kind not in KINDS:
            add(label, f"no kind {kind!r} (one of {', '.join(KINDS)})")
            continue
        if (kind, name) in listed:
            add(label, f"listed again (line {listed[(kind, name)]})")
        listed[(kind, name)] = number
        if kind in known and name not in known[kind]:
            add(label, f"no such {kind} in the code or the shipped screens")
        if reason == PENDING:
            add(label, "pending: no row offers it yet")
        elif not refs and not reason:
            add(label, "neither a row that offers it nor a reason")
        for ref in refs:
            table, _, key = ref.partition(":")
            if table == "screen":
                if not _node(content, key):
                    add(label, f"no node {key} in a shipped screen")
                continue
            row = tables.get(table, {}).get(key) if table in tables else None
            if table not in tables:
                add(label, f"no table {table} for {ref}")
                continue
            if row is None:
                add(label, f"no {table} row {key}")
                continue
            column = TYPE_COLUMN.get((kind, table))
            if column and row.get(column, "").strip() != name:
                add(label, f"{table} row {key} is of {column} {row.get(column, '')!r}, not {name}")
            if kind == "operation" and table == "NpcOperate" and key not in offered:
                add(label, f"NpcOperate row {key} is offered by no Npc or Build row")
            own = {r.partition(":")[2] for r in refs if r.startswith("NpcOperate:")}
            if kind == "operation" and table == "Npc" and own:
                lists = {p.strip() for p in row.get("m_strOperate", "").split("|")}
                if not own & lists:
                    add(label, f"Npc row {key} offers none of {', '.join(sorted(own))}")
    for kind, names in sorted(known.items()):
        for name in sorted(names - {n for k, n in listed if k == kind}):
            add(f"{kind} {name}", f"{sources[kind]} and the table does not list it")
    return out
