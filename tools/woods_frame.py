#!/usr/bin/env python3
"""The real client's steady frame in the woods among N monsters.

    woods_frame.py [--build DIR] [--monsters 0,100,300] [--rates 0,30]
                   [--rounds 5] [--spin | --cold] [--mean] [--callgrind [--lines]] [--stay S]

For each count, the bundled content is built again into a folder of its own
with N more bandit camps (map points of type Monster on the woods' scene,
each standing one bandit of csv/Monster 101) on a grid round the born
point, out of the bandits' reach of it. `tervalo` then plays to the woods
the player's way, as the steady run does (tests/fixtures/steady_woods.play
beside world_peer.txt and woods_world_peer.txt on the fight character),
stays, and reports its steady frames (--measure-frames). The figure of a
monster is the frame's growth over the empty woods divided by the count.

The rounds interleave the counts, rates and builds, so a machine's load falls on
all of them alike; the medians of the rounds are printed, a run's figure being
its median frame (--mean: its mean frame). --callgrind runs each count
once under callgrind instead, counting the instructions of the frames of
the stay's second half (callgrind_control zeroes the counts as the half
starts and dumps them at its end; the frames are the frame loop's steps
counted in the dump) and the distinct lines of code they run; with --lines
it also simulates the caches and counts the data lines the frames miss.

Two runs at once each need a --keep folder of their own: the game server's
folder in it keeps the character the run creates.
"""

import argparse
import csv
import io
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
STEADY = re.compile(r"steady frames: ([0-9]+) frames, ([^,]+), ([0-9.]+) us a frame(?:, median ([0-9.]+) us)?")

# The woods' scene and the born point of the fight character (12.5, 8):
# the camps stand on a grid beside it, every one further from the born
# point than a bandit's reach, so none of them starts a fight.
WOODS_SCENE = "3"
BORN = (12.5, 8.0)
KEEP_AWAY = 4.0
FIRST_ID = 30000


def camp_points(count):
    """The (x, z) of `count` camps: rows of a grid round the born point."""
    points = []
    step = 1.5
    ring = 0
    while len(points) < count:
        ring += 1
        for ix in range(-ring, ring + 1):
            for iz in range(-ring, ring + 1):
                if max(abs(ix), abs(iz)) != ring:
                    continue
                x, z = BORN[0] + ix * step, BORN[1] + iz * step
                if (x - BORN[0]) ** 2 + (z - BORN[1]) ** 2 < KEEP_AWAY ** 2:
                    continue
                if x < 1.0 or z < 1.0:
                    continue
                points.append((x, z))
                if len(points) == count:
                    return points
    return points


def map_points_with_camps(text, count):
    """MapPoint.csv with `count` camps more (the bandit camp 401's row)."""
    rows = list(csv.reader(io.StringIO(text)))
    header = rows[0]
    camp = next(r for r in rows[3:] if r and r[0] == "401")
    at = {name: i for i, name in enumerate(header)}
    for k, (x, z) in enumerate(camp_points(count)):
        row = list(camp)
        row[at["m_nID"]] = str(FIRST_ID + k)
        row[at["m_nSceneID"]] = WOODS_SCENE
        row[at["m_fX"]] = f"{x:g}"
        row[at["m_fY"]] = f"{z:g}"
        rows.append(row)
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(rows)
    return out.getvalue()


def link_tree(source, target, replace):
    """`target` mirrors `source` by links, but for the names in `replace`
    (relative paths), which the caller writes."""
    os.makedirs(target, exist_ok=True)
    for name in os.listdir(source):
        inner = [r for r in replace if r == name or r.startswith(name + "/")]
        src, dst = os.path.join(source, name), os.path.join(target, name)
        if not inner:
            os.symlink(src, dst)
        elif name in replace:
            continue
        else:
            link_tree(src, dst, [r[len(name) + 1:] for r in inner])


def content_with_camps(work, count):
    """A content folder of the bundled content with `count` camps more."""
    root = os.path.join(work, f"root-{count}")
    if os.path.exists(os.path.join(root, "content/fileserver/content.json")):
        return os.path.join(root, "content")  # built by an earlier run on the kept folder
    shutil.rmtree(root, ignore_errors=True)
    link_tree(ROOT, root, ["content/source/csv/MapPoint.csv", "content/config", "content/res",
                          "content/fileserver", "build"])
    with open(os.path.join(ROOT, "content/source/csv/MapPoint.csv"), encoding="utf-8", newline="") as f:
        text = f.read()
    with open(os.path.join(root, "content/source/csv/MapPoint.csv"), "w", encoding="utf-8", newline="") as f:
        f.write(map_points_with_camps(text, count))
    shutil.copytree(os.path.join(ROOT, "content/config"), os.path.join(root, "content/config"))
    shutil.copytree(os.path.join(ROOT, "content/res"), os.path.join(root, "content/res"))
    subprocess.run([sys.executable, os.path.join(root, "tools/make_content.py"), "--skip-check", "--platform", "Android",
                    os.path.join(root, "content")], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(root, "content")


def peer_folder(work):
    """The woods' game-server folder: the road, the woods' rules, the fight
    character."""
    peer = os.path.join(work, "peer")
    os.makedirs(peer, exist_ok=True)
    script = ""
    for name in ("world_peer.txt", "woods_world_peer.txt"):
        with open(os.path.join(ROOT, "app/gamepeer", name), encoding="utf-8") as f:
            script += f.read() + "\n"
    with open(os.path.join(peer, "world_peer.txt"), "w", encoding="utf-8") as f:
        f.write(script)
    subprocess.run([sys.executable, os.path.join(ROOT, "tests/fixtures/char_transfer.py"), "fight", peer],
                   check=True, stdout=subprocess.DEVNULL)
    return peer


def client_command(build, content, peer, run, options):
    return ([sys.executable, os.path.join(ROOT, "app/gamepeer/with_peer.py"),
             os.path.join(build, "app/gamepeer"), "--script", os.path.join(peer, "world_peer.txt"), "--"] +
            options + [os.path.join(build, "app/tervalo"), "--content", content,
                       "--data-dir", os.path.join(run, "data"), "--cache-dir", os.path.join(run, "cache"),
                       "--login-server", "127.0.0.1", "--login-port", "{port}", "--timeout", "300",
                       "--play", os.path.join(ROOT, "tests/fixtures/steady_woods.play")])


def fresh(run):
    shutil.rmtree(run, ignore_errors=True)
    os.makedirs(run)


def frame_us(build, content, peer, run, rate, spin, stay, cold=False):
    fresh(run)
    options = ["--rate", str(rate), "--stay", str(stay), "--measure-frames", "--play-timeout", "60"] + (["--spin-wait"] if spin else [])
    options += ["--cold-frames"] if cold else []
    done = subprocess.run(client_command(build, content, peer, run, []) + options,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    with open(os.path.join(run, "client.txt"), "w", encoding="utf-8") as f:
        f.write(done.stdout)
    m = STEADY.search(done.stdout)
    if done.returncode != 0 or not m:
        sys.stderr.write(done.stdout[-3000:])
        raise SystemExit(f"woods_frame: the client did not report its steady frames (exit {done.returncode})")
    if "[error]" in done.stdout:
        sys.stderr.write("woods_frame: the run logged an error line\n")
    mean = float(m.group(3))
    return mean, float(m.group(4)) if m.group(4) else mean, m.group(2)


# A last level smaller than 300 monsters' data, so every line a monster's
# frame reads misses every frame: the data lines count what a frame after
# the sleep waits for.
CACHES = ["--simulate-cache=yes", "--I1=32768,8,64", "--D1=32768,8,64", "--LL=262144,16,64"]


def callgrind_frame(build, content, peer, run, rate, stay, caches=False):
    """Instructions a steady frame: the counts zeroed at the stay's half and
    dumped at its end, frames counted as calls of ClientApp::RunFrame."""
    fresh(run)
    out = os.path.join(run, "callgrind.out")
    valgrind = ["valgrind", "--tool=callgrind", "--collect-atstart=no", "--toggle-collect=ClientApp::RunFrame*",
                "--dump-instr=yes", f"--callgrind-out-file={out}"] + (CACHES if caches else [])
    command = client_command(build, content, peer, run, [])
    client_at = command.index("--") + 1
    command = command[:client_at] + valgrind + command[client_at:]
    command += ["--rate", str(rate), "--stay", str(stay), "--play-timeout", "120"]
    log = open(os.path.join(run, "client.txt"), "w")
    proc = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, text=True)
    # The half of the stay starts once the play's last step is done: the log
    # says when the stay begins.
    text = ""
    while proc.poll() is None and "the goal is reached" not in text:
        time.sleep(0.5)
        with open(os.path.join(run, "client.txt"), encoding="utf-8", errors="replace") as f:
            text = f.read()
    pid = None
    for line in subprocess.run(["callgrind_control"], stdout=subprocess.PIPE, text=True).stdout.splitlines():
        m = re.match(r"PID (\d+):.*tervalo", line)
        if m and run in line:
            pid = m.group(1)
    if pid is None:
        for line in subprocess.run(["callgrind_control"], stdout=subprocess.PIPE, text=True).stdout.splitlines():
            m = re.match(r"PID (\d+):.*" + re.escape(content), line)
            if m:
                pid = m.group(1)
    if pid is None:
        proc.wait()
        raise SystemExit("woods_frame: no callgrind process of the client found")
    time.sleep(stay / 2.0)
    subprocess.run(["callgrind_control", "-z", pid], stdout=subprocess.DEVNULL)
    time.sleep(stay / 2.0 - 1.0)
    subprocess.run(["callgrind_control", "-d", pid], stdout=subprocess.DEVNULL)
    proc.wait()
    log.close()
    dumps = sorted(f for f in os.listdir(run) if f.startswith("callgrind.out") and f != "callgrind.out")
    if not dumps:
        raise SystemExit("woods_frame: callgrind wrote no dump")
    dump = os.path.join(run, dumps[0])
    annotate = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", dump],
                              stdout=subprocess.PIPE, text=True).stdout
    total = 0
    for line in annotate.splitlines():
        m = re.match(r"\s*([0-9,]+) .*ClientApp::RunFrame", line)
        if m:
            total = int(m.group(1).replace(",", ""))
            break
    # Names are compressed in the dump: "(id) name" the first time, "(id)"
    # after; the frame loop steps once a frame, so its calls count the frames.
    calls = 0
    with open(dump, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    ids = set()
    for line in lines:
        m = re.match(r"c?fn=\((\d+)\) stage::FrameLoop::StepMeasured\(", line)
        if m:
            ids.add(m.group(1))
    for k, line in enumerate(lines[:-1]):
        m = re.match(r"cfn=\((\d+)\)", line)
        if m and m.group(1) in ids and lines[k + 1].startswith("calls="):
            calls += int(lines[k + 1].split("=")[1].split()[0])
    return total, calls, code_lines(lines), data_lines(lines), dump


def data_lines(lines):
    """The last level's data read and write misses of the dump, or None
    without a cache simulation."""
    events = None
    for line in lines:
        if line.startswith("events:"):
            events = line.split()[1:]
        elif line.startswith("summary:") and events and "DLmr" in events:
            counts = dict(zip(events, (int(x) for x in line.split()[1:])))
            return counts["DLmr"] + counts.get("DLmw", 0)
    return None


def code_lines(lines):
    """The distinct 64-byte lines of code the dump's instructions lie on (the
    frames of the window are alike, so those of one frame). A cost line
    starts with its instruction's address, absolute (hex) or relative to the
    one before (decimal), within the object the last "ob=" named."""
    seen = set()
    obj = ""
    at = 0
    for line in lines:
        if line.startswith("ob="):
            obj = line.split(")")[0]
            continue
        if not line or line[0] not in "0123456789+-*":
            continue
        first = line.split()[0]
        if first.startswith("0x"):
            at = int(first, 16)
        elif first[0] in "+-":
            at += int(first, 0)
        seen.add((obj, at >> 6))
    return len(seen)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"),
                    help="the build folder; several, separated by commas, are measured interleaved")
    ap.add_argument("--monsters", default="0,100,300")
    ap.add_argument("--rates", default="0,30")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--stay", type=float, default=4.0)
    ap.add_argument("--spin", action="store_true", help="wait for the paced frames by spinning")
    ap.add_argument("--callgrind", action="store_true")
    ap.add_argument("--lines", action="store_true",
                    help="with --callgrind, simulate the caches (a 256 KB last level) and count the data lines a "
                         "frame misses")
    ap.add_argument("--cold", action="store_true",
                    help="empty the caches before every measured frame (the client's --cold-frames): a machine "
                         "that keeps them over the sleep or not gives the same figure")
    ap.add_argument("--mean", action="store_true",
                    help="a run's figure is its mean frame (default: its median frame, which the few frames the "
                         "machine held up do not move)")
    ap.add_argument("--keep", help="a folder to keep the work in (default: a temporary one, removed)")
    args = ap.parse_args(argv)
    counts = [int(c) for c in args.monsters.split(",")]
    rates = [int(r) for r in args.rates.split(",")]
    work = args.keep or tempfile.mkdtemp(prefix="tervalo-woods-frame-")
    try:
        contents = {n: content_with_camps(work, n) for n in counts}
        peer = peer_folder(work)
        run = os.path.join(work, "run")
        if args.callgrind:
            base = None
            for n in counts:
                total, calls, lines, data, dump = callgrind_frame(args.build.split(",")[0], contents[n], peer, run + f"-{n}",
                                                                  rates[-1], max(args.stay, 20.0), args.lines)
                per = total / calls if calls else 0.0
                missed = data / calls if calls and data is not None else None
                line = f"monsters {n}: {per:,.0f} instructions a frame over {calls} frames, {lines:,} code lines"
                if missed is not None:
                    line += f", {missed:,.1f} data lines missed a frame"
                line += f" ({dump})"
                if base is None:
                    base = (n, per, missed)
                elif n != base[0]:
                    line += f", {(per - base[1]) / (n - base[0]):,.0f} instructions"
                    if missed is not None:
                        line += f" and {(missed - base[2]) / (n - base[0]):.1f} data lines"
                    line += f" a monster above {base[0]}"
                print(line, flush=True)
            return 0
        builds = args.build.split(",")
        figures = {}
        for r in range(args.rounds):
            for rate in rates:
                for n in counts:
                    for b, build in enumerate(builds):
                        mean, median, allocations = frame_us(build, contents[n], peer, run, rate, args.spin, args.stay, args.cold)
                        figures.setdefault((b, rate, n), []).append(mean if args.mean else median)
                        print(f"round {r + 1}: {build}, rate {rate}, monsters {n}: {mean:.1f} us a frame, "
                              f"median {median:.1f} us, {allocations}", flush=True)
        for b, build in enumerate(builds):
            for rate in rates:
                base_n = counts[0]
                base = statistics.median(figures[(b, rate, base_n)])
                for n in counts:
                    med = statistics.median(figures[(b, rate, n)])
                    line = (f"{build}: rate {rate}{' spin' if args.spin and rate else ''}{' cold' if args.cold else ''}, monsters {n}: "
                            f"median {med:.2f} us a frame")
                    if n != base_n:
                        line += f", {(med - base) / (n - base_n):.3f} us a monster above {base_n}"
                    print(line)
        return 0
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
