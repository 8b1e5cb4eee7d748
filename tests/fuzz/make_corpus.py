#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz harness from the project's fixtures.

    make_corpus.py OUTDIR     writes OUTDIR/<harness>/<seed>.bin

The seeds are valid inputs, built by the fixture scripts of tests/fixtures
(which use python's own struct, gzip, zlib, json and zipfile and the openssl
command), taken from the bundles of the sample content in content/ and the
Common.xml fixture, or, for a few readers, small documents of the forms they
take. The message harnesses get more seeds from fuzz_seed_frames, which
writes a frame of every message class. Each harness's first bytes select
its form as its source file says; the seeds follow those forms.

Standard library only, and the openssl command for the cipher.
"""
import base64
import glob
import io
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FIXTURES = os.path.join(ROOT, "tests", "fixtures")
CONTENT = os.path.join(ROOT, "content")
PY = sys.executable
sys.path.insert(0, os.path.join(ROOT, "tools"))
import make_content  # noqa: E402  (the sample content's own builders)


def fixture(script, *args, capture=False):
    cmd = [PY, os.path.join(FIXTURES, script), *args]
    if capture:
        return subprocess.run(cmd, check=True, stdout=subprocess.PIPE).stdout
    subprocess.run(cmd, check=True)
    return None


def default_keys():
    """The client's built-in cipher keys, read from their one definition."""
    with open(os.path.join(ROOT, "Utilites", "Crypto", "CipherSettings.h"), encoding="utf-8") as f:
        text = f.read()

    def const(name):
        return re.search(name + r'\s*=\s*"([^"]*)"', text).group(1)

    def key_hex(key):
        raw = key.encode("utf-8")[:32]
        return (raw + b"\0" * (32 - len(raw))).hex()

    return (key_hex(const("kDefaultFileKey")), key_hex(const("kDefaultGeneralKey")),
            const("kDefaultIV").encode("utf-8").hex(), const("kDefaultFileKey"), const("kDefaultIV"))


FILE_KEY, GENERAL_KEY, IV_HEX, FILE_KEY_TEXT, IV_TEXT = default_keys()


def encipher(data, key=FILE_KEY):
    return subprocess.run(["openssl", "enc", "-aes-256-cbc", "-nosalt", "-K", key, "-iv", IV_HEX],
                          input=data, stdout=subprocess.PIPE, check=True).stdout


class Corpus:
    def __init__(self, root):
        self.root = root

    def add(self, harness, name, data):
        d = os.path.join(self.root, harness)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, name + ".bin"), "wb") as f:
            f.write(bytes(data))


def i32(v):
    return struct.pack("<i", v)


def u32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def field(b):
    return i32(len(b)) + b


# Small valid texts of the kinds the packs carry.
CSV_TEXT = "编号,名称,数值,开关,大数\nid,name,value,flag,big\nint,string,float,bool,int64\n" \
           "1,剑,1.5,true,9007199254740993\n2,\"a,b\",-3,False,-1\n3,😀x,7E+03,TRUE,0\n"
STRING_TABLE_TEXT = "编号,枚举,文本,旧文本\nm_nID,m_strEnumType,m_strInfo,m_strInfoES\nint,string,string,string\n" \
                    "1,Quality1|品质,白色\\n第二行,old\n80,RestorHPItemHasCD ,cd,\n2,\"a, b\",\" lead\",\"\"q\"\n"
INI_TEXT = "[main]\nname=剑\ncount=3\n[other]\nflag=true\n"
QUEST_TEXT = "3101\t接任务\t1\n3102\tfind\t0\n"
XML_TEXTS = {
    "common.xml": '<?xml version="1.0" encoding="utf-8"?>\n<Common><Item id="1" name="剑"/><Item id="2">text</Item></Common>\n',
    "color.xml": "<colors><color name=\"red\" value=\"#FF0000\"/><![CDATA[a<b]]></colors>",
}
FILECFG = '<root>\n  <pack name="main" Diamond="Diamond_main.csv"/>\n  <pack name="bare"/>\n  <other/>\n</root>\n'
RES_DEPEND = """<ResDependence>
  <Asset Path="Assets/Res/Hero/mdl_hero.bundle">
    <Dep Path="Assets/Common/Tex_X.bundle" Name="TexX" Size="10"/>
    <Dep Path="Assets/Common/shd_y.bundle" Name="ShdY" Size="20" FakePath="Fake/Y.bundle"/>
  </Asset>
  <Asset Path="Assets/Res/mdl_plain.bundle"/>
</ResDependence>
"""


def real_pack(tmp, kind, entries):
    desc = {"kind": kind, "key": FILE_KEY, "iv": IV_HEX, "entries": entries}
    d = os.path.join(tmp, "desc.json")
    out = os.path.join(tmp, "pack.bin")
    with open(d, "w", encoding="utf-8") as f:
        json.dump(desc, f)
    fixture("config_packs.py", d, out)
    with open(out, "rb") as f:
        return f.read()


def plain_pack(kind, entries):
    out = bytearray(u32(len(entries)))
    for e in entries:
        if kind in ("csv", "ini", "quest"):
            out += u32(e["number"])
        if kind in ("csv", "xml"):
            out += field(e["name"].encode("utf-8"))
        out += field(e["text"].encode("utf-8"))
    return bytes(out)


def packs(corpus, tmp):
    kinds = {
        "table_pack": ("csv", [{"number": 1, "name": "csv/AllResInfo",
                                "text": "编号,名称,大小,版本,地址,类型,缓存,附加,替换\n"
                                        "id,name,size,ver,url,type,cache,extra,fake\n"
                                        "int,string,int,int,string,string,int,int,string\n"
                                        "1001,mdl_hero,100,3,res/hero/mdl_hero.bundle,模型,0,5,\n"},
                               {"number": 2, "name": "csv/T2", "text": CSV_TEXT},
                               {"number": 40, "name": "csv/Unknown", "text": CSV_TEXT}]),
        "ini_pack": ("ini", [{"number": 1, "text": INI_TEXT}, {"number": 9, "text": INI_TEXT}]),
        "quest_pack": ("quest", [{"number": 3101, "text": QUEST_TEXT}, {"number": 2, "text": QUEST_TEXT}]),
        "xml_pack": ("xml", [{"name": n, "text": t} for n, t in XML_TEXTS.items()]),
    }
    for harness, (kind, entries) in kinds.items():
        corpus.add(harness, "real", b"\0" + real_pack(tmp, kind, entries))
        damaged = [dict(entries[0], body="cut")] + entries[1:]
        corpus.add(harness, "real-damaged-body", b"\0" + real_pack(tmp, kind, damaged))
        corpus.add(harness, "plain", b"\1" + plain_pack(kind, entries))
        corpus.add(harness, "plain-one", b"\1" + plain_pack(kind, entries[:1]))


def messages(corpus):
    frames = {}
    for name in ("fly_to_map_404", "server_time_request", "ping_1234567", "req_move"):
        frames[name] = bytes.fromhex(fixture("msg_frames.py", "frame", name, capture=True).decode("ascii"))
        corpus.add("msg_frame", "fixture-" + name, frames[name])
    stream = b"".join(frames.values())
    corpus.add("frame_assembler", "whole", b"\0" * 8 + stream)
    corpus.add("frame_assembler", "split", bytes([1, 3, 16, 17, 5, 200, 2, 0]) + stream)
    for state in (0, 5):
        corpus.add("receive", "fixtures-state%d" % state, bytes([state]) + stream)
    for name, frame in frames.items():
        corpus.add("native_cursor", name, bytes([8, 3, 0, 0, 0, 3, 0, 1, 0, 1, 0, 4, 0, 6, 64, 13, 0]) + frame)
        body = frame[17:]
        if body[:1] == b"{":
            corpus.add("is_json", name, body)
            corpus.add("is_json", name + "-spaced", b"\r\n  " + body.replace(b",", b" ,\n") + b"  ")
    corpus.add("is_json", "nested", b'{"a":[{"b":1},{"c":"x\\"y"}],\'d\':{e:2},"f":[1,2,3],}')
    corpus.add("is_json", "array", b'[{"a":1},{"b":"\xe5\x89\x91"}]')


def numbers(corpus):
    texts = ["0", "-1", " 42 ", "+7", "255", "256", "65535", "-32768", "2147483647", "-2147483648",
             "4294967295", "9223372036854775807", "-9223372036854775808", "18446744073709551615",
             "1,000.5", "1E+07", "1E-05", "-0", "0.1", "True", "\u00a012", ""]
    lines = fixture("number_text_cases.py", capture=True).decode("utf-8").splitlines()
    for line in lines[:: max(1, len(lines) // 40)]:
        parts = line.split(" ")
        texts.append(parts[2] if parts[0] in ("W", "D") else parts[1])
    for i, t in enumerate(texts):
        corpus.add("field_converters", "n%03d" % i, t.encode("utf-8"))


def data_blocks(corpus, tmp):
    d = os.path.join(tmp, "db")
    fixture("datablock_files.py", d)
    for name in sorted(os.listdir(d)):
        with open(os.path.join(d, name), "rb") as f:
            corpus.add("datablock_file", name.rsplit(".", 1)[0], f.read())


def world_blocks(corpus):
    # fuzz_world_blocks: the block's number (0 fog of war, 1 other, 2 auto
    # scene, 3 city) and the stored version, then the body.
    kinds = {"fog": (0, 2), "other": (1, 2), "auto": (2, 7), "city": (3, 1)}
    for line in fixture("world_blocks.py", capture=True).decode("ascii").splitlines():
        name, body = line.split(" ")
        kind, version = kinds[name.split("_")[0]]
        if name.endswith("_v1"):
            version = 1
        corpus.add("world_blocks", name, bytes([kind, version]) + bytes.fromhex(body))


def streams(corpus, tmp):
    out = os.path.join(tmp, "stream.bin")
    fixture("stream_values.py", out)
    with open(out, "rb") as f:
        values = f.read()
    # Three bytes, two bools, three shorts, five ints, ... then strings: the
    # fixture's order, read back kind by kind.
    ops = [0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 2, 0, 2, 0, 2, 0] + [3, 0] * 5 + [4, 0] * 3 + [5, 0] * 3 + \
          [6, 0] * 3 + [9, 0] * 3 + [10, 250, 11, 4, 12, 8, 13, 16, 7, 0, 8, 0, 14, 0, 15, 0]
    corpus.add("stream_wrapper", "fixture-values", bytes([len(ops) // 2]) + bytes(ops) + values)
    corpus.add("native_cursor", "fixture-values", bytes([len(ops) // 2]) + bytes(ops) + values)


def tables(corpus, tmp):
    d = os.path.join(tmp, "csv")
    fixture("csv_encodings.py", d)
    for i, name in enumerate(sorted(os.listdir(d))):
        with open(os.path.join(d, name), "rb") as f:
            corpus.add("csv", name.replace(".", "-"), bytes([i % 6]) + f.read())
    corpus.add("csv", "typed", b"\1" + CSV_TEXT.encode("utf-8"))
    # The table classes: the text tables' own forms, and compound cells.
    corpus.add("tables", "typed", CSV_TEXT.encode("utf-8"))
    corpus.add("tables", "string", STRING_TABLE_TEXT.encode("utf-8"))
    corpus.add("tables", "compound", ("a,b,c,d,e\na,b,c,d,e\nint,string,string,string,string\n"
                                      "1,1001*2|1002*5,3*9,1|2.5|-3,x|y\n1,7*1|7*2|8,,,\n").encode("utf-8"))


def catalogue(corpus, tmp):
    records = [
        {"label": "模型", "url": "Res\\Hero\\MDL_Hero.bundle", "name": "MDL_Hero", "version": 3, "size": 100,
         "id": 1001, "cache": 0, "extra": 5, "fake": ""},
        {"label": "纹理", "url": "res/tex/tex_a.bundle", "name": "tex_a", "version": 3, "size": 100,
         "id": 1002, "cache": 0, "extra": 5, "fake": "Fake\\Tex_A.bundle"},
        {"label": "纹理", "url": "../escape.bundle", "name": "tex_b", "version": 1, "size": 7,
         "id": 1003, "cache": 2, "extra": 0, "fake": ""},
    ]
    rec = os.path.join(tmp, "records.json")
    with open(rec, "w", encoding="utf-8") as f:
        json.dump(records, f, ensure_ascii=False)
    bundle = os.path.join(tmp, "resinfos.bundle")
    fixture("make_catalogue_bundle.py", FILE_KEY_TEXT, IV_TEXT, rec, bundle)
    with zipfile.ZipFile(bundle) as z:
        raw = z.read(z.namelist()[0])
    corpus.add("catalogue", "real", b"\0" + raw)

    def s(text):
        b = text.encode("utf-8")
        return bytes([len(b)]) + b

    plain = bytearray(i32(len(records)))
    for r in records:
        plain += s(r["label"]) + s(r["url"]) + s(r["name"])
        plain += struct.pack("<iiIII", r["version"], r["size"], r["id"], r["cache"], r["extra"])
        plain += s(r["fake"])
    corpus.add("catalogue", "plain", b"\1" + plain)

    with open(bundle, "rb") as f:
        corpus.add("bundle", "catalogue", b"\0" + f.read())


def xml_texts(corpus):
    for name, text in XML_TEXTS.items():
        corpus.add("xml", name, text.encode("utf-8"))
    corpus.add("xml", "filecfg", FILECFG.encode("utf-8"))
    corpus.add("xml", "resdepend", RES_DEPEND.encode("utf-8"))
    corpus.add("filecfg", "filecfg", FILECFG.encode("utf-8"))
    corpus.add("filecfg", "filecfg-bom", b"\xef\xbb\xbf" + FILECFG.encode("utf-8"))
    corpus.add("res_depend", "resdepend", RES_DEPEND.encode("utf-8"))


def compressed(corpus, tmp):
    d = os.path.join(tmp, "gz")
    fixture("gzip_samples.py", d)
    for name in ("single.gz", "multi.gz", "zeros.gz"):
        with open(os.path.join(d, name), "rb") as f:
            data = f.read()
            corpus.add("decompress", name.replace(".", "-"), b"\x40" + data)
            corpus.add("inflate_compare", name.replace(".", "-"), b"\0" + data)
    corpus.add("inflate_compare", "wrapped-csv", b"\1" + CSV_TEXT.encode("utf-8"))
    src = os.path.join(tmp, "plain.bin")
    with open(src, "wb") as f:
        f.write(CSV_TEXT.encode("utf-8") * 4)
    out = os.path.join(tmp, "plain.z")
    fixture("zlib_tool.py", "compress", src, out)
    with open(out, "rb") as f:
        corpus.add("decompress", "zlib", b"\x40" + f.read())


def ciphers(corpus):
    for i, (text, key, flag) in enumerate([(b"csv/Item", FILE_KEY, 1), ("剑 ok".encode("utf-8"), GENERAL_KEY, 0),
                                           (b"", FILE_KEY, 1)]):
        cipher = encipher(text, key)
        corpus.add("cipher", "text%d" % i, bytes([flag, 2]) + base64.b64encode(cipher))
        corpus.add("cipher", "bytes%d" % i, bytes([flag, 2]) + cipher)


def bundles(corpus):
    doc = json.dumps({"format": "stage.nodes/1",
                      "root": {"name": "Login", "tag": "UI", "layer": 5, "active": True,
                               "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
                               "children": [{"name": "cell0", "template": "cell"}]}}).encode("utf-8")
    cell = json.dumps({"format": "stage.nodes/1", "root": {"name": "Cell"}}).encode("utf-8")
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in (("fuzz", doc), ("cell", cell), ("notes.txt", b"text")):
            z.writestr(zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0)), data)
    corpus.add("bundle", "nodes", b"\0" + buf.getvalue())
    plain = bytearray(b"\1")
    for name, data in ((b"fuzz", doc), (b"cell", cell), (b"notes.txt", b"text")):
        plain += bytes([len(name)]) + name + struct.pack("<H", len(data)) + data
    corpus.add("bundle", "plain-nodes", plain)


def png(width, height, channels, rows):
    """A PNG of 8-bit rows (filter byte 0) made with zlib and struct."""
    import zlib

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    colour = {1: 0, 3: 2, 4: 6}[channels]
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


# Baseline and progressive JPEGs of a 16 x 8 gradient, made once with Pillow.
JPEG_BASELINE = (
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAYEBQYFBAYGBQYHBwYIChAKCgkJChQODwwQFxQYGBcUFhYaHSUfGhsjHBYWICwgIyYnKSopGR8t"
    "MC0oMCUoKSj/2wBDAQcHBwoIChMKChMoGhYaKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCj/wAAR"
    "CAAIABADASIAAhEBAxEB/8QAHwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL/8QAtRAAAgEDAwIEAwUFBAQAAAF9AQIDAAQRBRIhMUEG"
    "E1FhByJxFDKBkaEII0KxwRVS0fAkM2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdISUpTVFVWV1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWG"
    "h4iJipKTlJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi4+Tl5ufo6erx8vP09fb3+Pn6/8QAHwEAAwEBAQEB"
    "AQEBAQAAAAAAAAECAwQFBgcICQoL/8QAtREAAgECBAQDBAcFBAQAAQJ3AAECAxEEBSExBhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYk"
    "NOEl8RcYGRomJygpKjU2Nzg5OkNERUZHSElKU1RVVldYWVpjZGVmZ2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0"
    "tba3uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk5ebn6Onq8vP09fb3+Pn6/9oADAMBAAIRAxEAPwDltJ+Hf3f3P6V2ek/Dv7v7n9KKK5Mdm2J1"
    "948vhXPMZ7vvH//Z")
JPEG_PROGRESSIVE = (
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAYEBQYFBAYGBQYHBwYIChAKCgkJChQODwwQFxQYGBcUFhYaHSUfGhsjHBYWICwgIyYnKSopGR8t"
    "MC0oMCUoKSj/2wBDAQcHBwoIChMKChMoGhYaKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCj/wgAR"
    "CAAIABADASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAX/xAAVAQEBAAAAAAAAAAAAAAAAAAADBP/aAAwDAQACEAMQAAABlWgZf//E"
    "ABYQAAMAAAAAAAAAAAAAAAAAAAADBf/aAAgBAQABBQJU4VOP/8QAGBEAAgMAAAAAAAAAAAAAAAAAACEDBAX/2gAIAQMBAT8Byr0yZ//EABcR"
    "AQADAAAAAAAAAAAAAAAAAAMABFH/2gAIAQIBAT8Be2mz/8QAFRABAQAAAAAAAAAAAAAAAAAAADH/2gAIAQEABj8CiP/EABUQAQEAAAAAAAAA"
    "AAAAAAAAAAAx/9oACAEBAAE/IZMn/9oADAMBAAIAAwAAABCL/8QAFBEBAAAAAAAAAAAAAAAAAAAAAP/aAAgBAwEBPxAD/8QAFREBAQAAAAAA"
    "AAAAAAAAAAAAACH/2gAIAQIBAT8QpP/EABUQAQEAAAAAAAAAAAAAAAAAAADx/9oACAEBAAE/EICA/9k=")


def images(corpus):
    grad = [[(x * 16 + y) % 256 for x in range(16 * 4)] for y in range(8)]
    corpus.add("image", "rgba", png(16, 8, 4, grad))
    corpus.add("image", "rgb", png(4, 4, 3, [[x * 20 for x in range(12)] for _ in range(4)]))
    corpus.add("image", "grey", png(3, 2, 1, [[0, 128, 255], [255, 128, 0]]))
    corpus.add("image", "jpeg", base64.b64decode(JPEG_BASELINE))
    corpus.add("image", "jpeg-progressive", base64.b64decode(JPEG_PROGRESSIVE))


def prefs(corpus):
    doc = {"format": "stage.prefs/1",
           "values": {"a": {"int": 1}, "b": {"float": 0.5}, "c": {"text": "剑"}}}
    corpus.add("prefs", "prefs", json.dumps(doc, ensure_ascii=False, indent=1).encode("utf-8"))


def sample_content(corpus):
    """The sample content's bundles, whole and by their one entry."""
    by_entry = {
        "versions": [("version_bundle", b"\1")],
        "mainversion": [("version_bundle", b"\0")],
        "patchfilelist": [("patch_list", b"")],
        "filecfg": [("filecfg", b"")],
        "res": [("catalogue", b"\0")],
        "xml": [("xml_pack", b"\0")],
        "csv": [("table_pack", b"\0")],
    }
    seen = set()
    for folder, _, files in sorted(os.walk(CONTENT)):
        for name in sorted(files):
            if not name.endswith(".bundle"):
                continue
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                raw = f.read()
            stem = name[: -len(".bundle")]
            tag = os.path.relpath(path, CONTENT).replace(os.sep, "-")
            if stem not in seen:
                corpus.add("bundle", "content-" + tag, b"\0" + raw)
                seen.add(stem)
            with zipfile.ZipFile(io.BytesIO(raw)) as z:
                for entry in z.namelist():
                    for harness, prefix in by_entry.get(stem, []):
                        corpus.add(harness, "content-" + tag, prefix + z.read(entry))
    for name in ("example_screen.json", "example_atlas.json", "example_font.json"):
        with open(os.path.join(CONTENT, "ui", name), "rb") as f:
            doc = f.read()
        corpus.add("bundle", "plain-ui-" + name, b"\1" + bytes([4]) + b"fuzz" + struct.pack("<H", len(doc)) + doc)


def launcher(corpus):
    corpus.add("version_bundle", "server-5-3", b"\1" + make_content.version_bundle(12, 40, 5, 3, "android", "ios"))
    pairs = ["csv:config/csv_fake.bundle", "res:res/fake.bundle", "bad", "", "a:b:c", "xml:../up.bundle",
             "filecfg:config/f.bundle", "n:p"]
    corpus.add("version_bundle", "main-5-3", b"\0" + make_content.main_version_file(5, 3, pairs))
    corpus.add("patch_list", "made", make_content.patch_list(
        [((5, 4), [("res/mdl_sword.bundle", 10), ("Config\\CSV.bundle", 7)]), ((5, 5), [("../x.bundle", 1)])]))
    corpus.add("local_version", "plain", b"version=10\nshowversion=1.0\n")
    corpus.add("local_version", "bom-crlf", b"\xef\xbb\xbfversion = 12 \r\nshowversion= 1.2 \r\nresversion=40\r\n")
    corpus.add("launcher_texts", "ini", b"\0title=Game\niniurl=http://a/launcher\nresurl=https://cdn/res?p=1\n"
               b"linetype=2\npublisher=1\nbrowser=file:///etc\n")
    corpus.add("launcher_texts", "version", b"\1newver=12|newresver=40|newshowver= 1.2 \n"
               b"index=1|cur=10|next=11\nindex=2|cur=11|next=12|mainver=1\n")
    corpus.add("launcher_texts", "verlog", b"\2maxindex=2\nindex=1\nfilename=res/mdl_a.bundle\n"
               b"filename=Config\\CSV.bundle\nindex=2\n")
    corpus.add("download_list", "names", b"mdl_sword\nconfig/csv.bundle\r\nmdl_sword\n\n\xe5\x89\x91\n")
    corpus.add("download_list", "bom", b"\xef\xbb\xbfmdl_a\nmdl_b")


def startup_xml(corpus):
    with open(os.path.join(FIXTURES, "Common.xml"), "rb") as f:
        common = f.read()
    corpus.add("common_xml", "fixture", common)
    corpus.add("common_xml", "fixture-cut", common[: len(common) // 2])
    corpus.add("startup_xml", "color", b"\0<colors><configure id=\"15\" color=\"255,200,16,8\"/>"
               b"<configure id=\"3\" color=\"0,10,171,5\"/><other id=\"1\" color=\"x\"/></colors>")
    words = b"<words><word str=\"bad\"/><word/><word str=\"x\\ny\"/><word str=\"&#x574F;&#x4EBA;\"/>" \
            b"<word str=\"e&#x200D;vil\"/></words>"
    corpus.add("startup_xml", "unduechar", b"\1" + words)
    corpus.add("startup_xml", "undueword", b"\2" + words)
    corpus.add("startup_xml", "backdownload", b"\3<list>\n  <scene name=\"town\"><file path=\"res/mdl_a.bundle\"/>"
               b"<file path=\"res/mdl_b.bundle\"/></scene>\n  <scene name=\"cave\"><file/></scene><note/></list>")


def animator_controls(corpus):
    cases = json.loads(fixture("animator_controls.py", capture=True))
    for case in cases:
        corpus.add("animator_control", case["name"], case["xml"].encode("utf-8"))


def settings(corpus):
    corpus.add("settings", "lines", b"# the development keys\nCipher.FileKey = " + FILE_KEY_TEXT.encode("utf-8") +
               b"\r\nCipher.IV=" + IV_TEXT.encode("utf-8") + b"\n\nother = a=b\n")
    corpus.add("settings", "json", json.dumps({"Cipher.GeneralKey": "k\u5251", "Cipher.IV": IV_TEXT}).encode("utf-8"))
    corpus.add("settings", "json-spaced", b"\n  {\"Cipher.FileKey\" : \"x\" ,\n \"n\": \"\\u00e9\\\"\"}\n")
    corpus.add("settings", "bad-line", b"a=1\nno equals sign\n")
    corpus.add("settings", "bad-json", b'{"Cipher.IV": 16}')


def play_scripts(corpus):
    """The bundled examples and a few lines of each form."""
    for name in ("login.play", "world.play"):
        with open(os.path.join(CONTENT, "play", name), "rb") as f:
            corpus.add("play_script", name[: -len(".play")], f.read())
    corpus.add("play_script", "forms", b'press "Login/Two words" # c\r\nhold A 1.5\ndrag A -4 +2\n'
               b'type A " x \\"y\\" "\nkey f12\ntap 1 2\nwait log a  b timeout=3\nwait reply 1002\n'
               b'maybe wait screen Login\nif node A inactive press B\nexpect text A ""\nexpect sent 3\nmark\n')
    corpus.add("play_script", "refused", b"wait state lobby\n")


def paths(corpus):
    # file_url: the first byte picks the address as it stands, the download
    # helper's "file://" form, or an absolute path below the folder.
    for i, (form, text) in enumerate([(0, b"file://a.bundle"), (0, b"file://config/csv.bundle?p=1234567"),
                                      (0, b"http://localhost/a.bundle"), (1, b"in/b.bundle"),
                                      (1, b"sub\\deep\\c.bundle"), (1, b"out/secret.bundle"),
                                      (1, b"up/pkg/a.bundle"), (1, b"../outside/secret.bundle"),
                                      (2, b"in.bundle"), (2, b"./sub//b.bundle#x"), (2, b"../pkg/a.bundle")]):
        corpus.add("file_url", "address%02d" % i, bytes([form]) + text)
    heads = [b"GET /a.bundle HTTP/1.1\r\nHost: localhost:8080\r\nAccept: */*\r\n\r\n",
             b"GET /config/csv.bundle?p=1234567 HTTP/1.1\r\n\r\n",
             b"GET /in/b.bundle HTTP/1.0\n\n",
             b"GET /sub%2Fdeep%2fc.bundle HTTP/1.1\r\n\r\n",
             b"GET /out/secret.bundle HTTP/1.1\r\n\r\n",
             b"GET /%2e%2e/outside/secret.bundle HTTP/1.1\r\n\r\n",
             b"GET /up/pkg/a.bundle HTTP/1.1\r\n\r\n",
             b"POST /a.bundle HTTP/1.1\r\nContent-Length: 1\r\n\r\nx"]
    for i, head in enumerate(heads):
        corpus.add("local_request", "head%02d" % i, head)


def download_cache(corpus):
    """Entries as the cache writes them, made here with python's own hashlib."""
    import hashlib

    def entry(name, version, body):
        n = name.encode("utf-8")
        return b"TVDC" + u32(1) + u32(len(n)) + n + i32(version) + struct.pack("<Q", len(body)) + \
            hashlib.sha256(body).digest() + body

    corpus.add("download_cache", "entry", b"\0" + entry("mdl_fuzz.bundle", 7, b"PK\3\4 bundle bytes"))
    corpus.add("download_cache", "entry-empty", b"\0" + entry("mdl_fuzz.bundle", 7, b""))
    corpus.add("download_cache", "entry-other-version", b"\0" + entry("mdl_fuzz.bundle", 8, b"x"))
    # Written by the harness: flags, then the fields the flags ask for, then the body.
    corpus.add("download_cache", "written", b"\1\0" + b"body")
    corpus.add("download_cache", "written-name", b"\1\1" + bytes([4]) + b"mdl_" + b"body")
    corpus.add("download_cache", "written-lies", b"\1\x0c" + struct.pack("<q", 3) + b"body")


def scene_cfgs(corpus, tmp):
    d = os.path.join(tmp, "scene")
    fixture("scene_cfg.py", d)
    for name in sorted(os.listdir(d)):
        with open(os.path.join(d, name), "rb") as f:
            data = f.read()
        corpus.add("scene_cfg", name.rsplit(".", 1)[0], data)
    # The rich file's records, from the entity list's first record on.
    with open(os.path.join(d, "rich.bin"), "rb") as f:
        rich = f.read()
    at = rich.index(b"entityList") + len(b"entityList") + 4 + 4
    corpus.add("entity_record", "tree", rich[at:at + 95])
    corpus.add("entity_record", "bridge", rich[at + 95:])


def fight_descriptions(corpus):
    """The golden fights, the sample fight and a short refused one."""
    paths = sorted(glob.glob(os.path.join(FIXTURES, "fights", "*.json")))
    paths.append(os.path.join(CONTENT, "fights", "sample.json"))
    for path in paths:
        with open(path, "rb") as f:
            corpus.add("fight_description", os.path.basename(path)[: -len(".json")], f.read())
    corpus.add("fight_description", "refused", b'{"seed": 1, "fighters": [{"id": 1, "side": "red", "point": [9, 0]}]}')


def game_routes(corpus):
    """The replies of the peer scripts and of the fixture bodies, each as the
    route harness reads it: form 0 (the body as it stands), the reply's
    number, the body; a JSON body again in form 1 with every value swapped
    for a boundary value."""
    scripts = sorted(glob.glob(os.path.join(ROOT, "app", "gamepeer", "*.txt"))
                     + glob.glob(os.path.join(FIXTURES, "*peer*.txt")))
    fill = {"{time}": "Mon Jan 05 10:00:00 2026", "{ms}": "1767607200000", "{s}": "1767607200", "{}": "0"}
    seen = set()
    for script in scripts:
        with open(script, encoding="utf-8") as f:
            for n, line in enumerate(f):
                words = line.split(None, 4)
                if len(words) < 5 or words[0] != "on" or words[3] != "json" or not words[2].isdigit():
                    continue
                body = words[4].strip()
                for key, value in fill.items():
                    body = body.replace(key, value)
                number = int(words[2])
                if (number, body) in seen or number > 65535:
                    continue
                seen.add((number, body))
                head = struct.pack("<H", number)
                name = "%s-%d-%d" % (os.path.splitext(os.path.basename(script))[0], n, number)
                data = body.encode("utf-8")
                corpus.add("game_routes", name, b"\0" + head + data)
                corpus.add("game_routes", name + "-boundaries",
                           b"\1" + head + bytes([64]) + bytes(range(128, 192)) + data)
    sys.path.insert(0, FIXTURES)
    import message_bodies  # noqa: E402  (the fixture bodies, binary ones included)
    frames = {name: make() for name, make in message_bodies.FRAMES.items()}
    frames.update({name: make(1767607200) for name, make in message_bodies.TIMED.items()})
    for name, frame in sorted(frames.items()):
        number = struct.unpack_from("<h", frame, 9)[0] & 0xFFFF
        corpus.add("game_routes", "bodies-" + name, b"\0" + struct.pack("<H", number) + frame[17:])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    corpus = Corpus(sys.argv[1])
    with tempfile.TemporaryDirectory() as tmp:
        packs(corpus, tmp)
        messages(corpus)
        numbers(corpus)
        data_blocks(corpus, tmp)
        world_blocks(corpus)
        streams(corpus, tmp)
        tables(corpus, tmp)
        catalogue(corpus, tmp)
        xml_texts(corpus)
        compressed(corpus, tmp)
        ciphers(corpus)
        bundles(corpus)
        images(corpus)
        prefs(corpus)
        sample_content(corpus)
        launcher(corpus)
        startup_xml(corpus)
        animator_controls(corpus)
        settings(corpus)
        play_scripts(corpus)
        paths(corpus)
        download_cache(corpus)
        scene_cfgs(corpus, tmp)
        fight_descriptions(corpus)
        game_routes(corpus)
    # One seed of a few bytes each for the JSON and binary body harnesses,
    # whose real seeds come from fuzz_seed_frames.
    corpus.add("json_body", "empty-object", b"\0\0{}")
    # Record arrays with absent entries (JSON nulls at their index).
    corpus.add("json_body", "absent-entries", b'\0\0{"2EP":[null,{"1ID":"7"},null],"1PM":[null,{}],"9GS":[null]}')
    corpus.add("binary_body", "empty", b"\0\0\0\0\0\0")
    corpus.add("body_prepare_compare", "mixed", b'{"1TE":"a\xffb\x01","2L":[["\xe5\x89\x91"]],"3X":"\\\xc3"}')


if __name__ == "__main__":
    main()
