#!/usr/bin/env python3
"""The distinct cache lines one steady frame of the real client touches.

    tools/frame_lines.py [--build build] [--state login|world|town|woods ...]
                         [--stay 12] [--frames 40] [--keep]

Runs build/app/tervalo under callgrind's cache simulation at the game's own
rate (30 Hz) in each state, on the bundled content beside the scripted game
server (the road of tools/crowd.py; the woods as the steady run plays them),
with the caches emptied in every sleep between frames, as a real sleep of
33 ms leaves them cold. A small library preloaded into the client wraps the
sleep: before each one it writes over twice the simulated last-level cache,
and callgrind writes its counts after each of those sweeps
(--dump-after), so that every count file holds one frame. Only the frame
itself is counted (--toggle-collect on ClientApp::RunFrame): neither the
sweep nor the loop's own sleep.

The simulated first-level caches are two lines each, so nearly every access
reaches the last level (2 MB, 16-way: the frame's lines never evict one
another), and the frame's misses there are the distinct 64-byte lines it
touched: code (ILmr) and data (DLmr + DLmw) apart. Prints, per state, the
median, the smallest and the largest figure of the last --frames frames
before the client's end (its steady stay; a ping frame is the largest), and
the instructions of the median frame.

The client needs nothing of its own for this: a normal run neither sweeps
nor marks its frames.
"""

import argparse
import glob
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import crowd  # noqa: E402  (the game server's folder and start)

SOURCE = crowd.SOURCE
LL_BYTES = 2 << 20

# The sleep of the frame loop (std::this_thread::sleep_until reaches one of
# these) preceded by the sweep; the sweep is a function of its own so that
# callgrind can dump after it.
PRELOAD = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <time.h>

static volatile unsigned char sweep[%(bytes)d];

__attribute__((noinline)) void frame_lines_evict(void) {
    for (unsigned long i = 0; i < sizeof sweep; i += 64) sweep[i] = (unsigned char)(sweep[i] + 1);
}

int nanosleep(const struct timespec* req, struct timespec* rem) {
    static int (*real)(const struct timespec*, struct timespec*);
    if (!real) real = (int (*)(const struct timespec*, struct timespec*))dlsym(RTLD_NEXT, "nanosleep");
    frame_lines_evict();
    return real(req, rem);
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* req, struct timespec* rem) {
    static int (*real)(clockid_t, int, const struct timespec*, struct timespec*);
    if (!real) real = (int (*)(clockid_t, int, const struct timespec*, struct timespec*))dlsym(RTLD_NEXT, "clock_nanosleep");
    frame_lines_evict();
    return real(clock, flags, req, rem);
}
"""

STATES = {
    "login": (["--until-state", "login"], "write", None),
    "world": (["--auto-login", "--until-state", "enter-world"], "write", None),
    "town": (["--auto-login", "--until-state", "town"], "write", None),
    "woods": (["--play", os.path.join(SOURCE, "tests", "fixtures", "steady_woods.play")], "fight",
              "woods_world_peer.txt"),
}


def build_preload(work):
    source = os.path.join(work, "frame_lines_preload.c")
    library = os.path.join(work, "frame_lines_preload.so")
    with open(source, "w") as f:
        f.write(PRELOAD % {"bytes": 2 * LL_BYTES})
    subprocess.run(["cc", "-O1", "-shared", "-fPIC", "-o", library, source, "-ldl"], check=True)
    return library


def read_dump(path):
    """The events of one callgrind count file as a name -> total map."""
    names, totals = None, None
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("events:"):
                names = line.split()[1:]
            elif line.startswith("summary:") or line.startswith("totals:"):
                totals = [int(v) for v in line.split()[1:]]
    if not names or totals is None:
        return None
    totals += [0] * (len(names) - len(totals))
    return dict(zip(names, totals))


def dump_number(path):
    match = re.search(r"\.(\d+)$", path)
    return int(match.group(1)) if match else 1 << 30


def measure(args, state, preload, work):
    goal, mode, more = STATES[state]
    folder = os.path.join(work, state)
    os.makedirs(folder)
    peer, port = crowd.start_peer(args.build, folder, mode, more, os.path.join(folder, "peer.jsonl"))
    out = os.path.join(folder, "callgrind.out")
    cmd = ["valgrind", "--tool=callgrind", "--simulate-cache=yes", "--I1=128,2,64", "--D1=128,2,64",
           "--LL=%d,16,64" % LL_BYTES, "--collect-atstart=no", "--toggle-collect=ClientApp::RunFrame(*)",
           "--dump-after=frame_lines_evict", "--callgrind-out-file=" + out,
           os.path.join(args.build, "app", "tervalo"), "--content", os.path.join(SOURCE, "content"),
           "--data-dir", os.path.join(folder, "data"), "--cache-dir", os.path.join(folder, "cache"),
           "--login-server", "127.0.0.1", "--login-port", port, "--rate", "30", "--stay", str(args.stay),
           "--timeout", "600"] + goal
    env = dict(os.environ, LD_PRELOAD=preload)
    try:
        with open(os.path.join(folder, "client.txt"), "w") as log:
            code = subprocess.call(cmd, stdout=log, stderr=subprocess.STDOUT, env=env)
    finally:
        crowd.stop(peer)
    if code != 0:
        sys.exit("frame_lines: the client in the %s state ended with %d (%s)" % (state, code, folder))
    frames = []
    for path in sorted(glob.glob(out + ".*"), key=dump_number):
        counts = read_dump(path)
        if counts and counts.get("Ir", 0) > 0:
            frames.append(counts)
    # The last count file may hold the shut-down; the steady stay is before.
    steady = frames[-(args.frames + 1):-1]
    if len(steady) < args.frames:
        sys.exit("frame_lines: only %d frames counted in the %s state (%s)" % (len(steady), state, folder))
    return steady


def figures(name, values):
    return "%s median %d (%d to %d)" % (name, statistics.median(values), min(values), max(values))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(SOURCE, "build"))
    ap.add_argument("--state", action="append", choices=sorted(STATES), help="default: all four")
    ap.add_argument("--stay", type=float, default=12.0, help="seconds the client stays in the state")
    ap.add_argument("--frames", type=int, default=40, help="steady frames counted, the last before the end")
    ap.add_argument("--keep", action="store_true", help="keep the work folder (logs, count files)")
    args = ap.parse_args()
    if shutil.which("valgrind") is None or shutil.which("cc") is None:
        sys.exit("frame_lines: valgrind and cc are needed")
    for path in (os.path.join(args.build, "app", "tervalo"), os.path.join(args.build, "app", "gamepeer")):
        if not os.access(path, os.X_OK):
            sys.exit("frame_lines: %s is not built" % path)
    if args.frames < 1:
        sys.exit("frame_lines: --frames must be at least 1")

    work = tempfile.mkdtemp(prefix="tervalo-frame-lines-")
    try:
        preload = build_preload(work)
        for state in args.state or ["login", "world", "town", "woods"]:
            steady = measure(args, state, preload, work)
            code = [f.get("ILmr", 0) for f in steady]
            data = [f.get("DLmr", 0) + f.get("DLmw", 0) for f in steady]
            lines = [c + d for c, d in zip(code, data)]
            middle = sorted(range(len(lines)), key=lambda k: lines[k])[len(lines) // 2]
            print("%s: %d frames; lines %s; code %s; data %s; %d instructions in the median frame" % (
                state, len(steady), figures("", lines).strip(), figures("", code).strip(),
                figures("", data).strip(), steady[middle].get("Ir", 0)))
            sys.stdout.flush()
    finally:
        if args.keep:
            print("frame_lines: work folder %s" % work)
        else:
            shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
