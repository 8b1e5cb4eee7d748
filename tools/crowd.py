#!/usr/bin/env python3
"""A crowd of headless clients against one game server: CPU and memory each.

    tools/crowd.py [--build build] [--clients 20] [--state world|login]
                   [--rate 30] [--window 10] [--timeout 300]

Starts one gamepeer (the scripted server of app/gamepeer/world_peer.txt, the
character record beside it) and N clients of build/app/tervalo on the
bundled content, each with its own data and cache folders, paced at the
game's own rate. Once every client has reached the state (the login screen,
or the world with --auto-login) it measures each client over the window:
the share of one core it took (the CPU time of its threads from
/proc/PID/task/*/schedstat over the window's wall time) and its
proportional set size at the end, with its anonymous part (Pss and
Pss_Anon of /proc/PID/smaps_rollup). Prints a line per client and the mean, the
median and the largest figure of each, and the server's share; exits 1 when
a client fails to reach the state or dies before the window ends.
"""

import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REACHED = "tervalo: the goal is reached"


def cpu_seconds(pid):
    """The CPU seconds of all a process's threads so far (the nanoseconds of
    /proc/PID/task/*/schedstat, finer than the clock ticks of
    /proc/PID/stat), or None when it is gone."""
    try:
        total = 0
        for task in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
                total += int(f.read().split()[0])
        return total / 1e9
    except (OSError, ValueError, IndexError):
        return None


def pss_kib(pid):
    """The proportional set size and its anonymous part (the heap, stacks
    and written pages, which no other client shares) in KiB, or None when
    it is gone."""
    figures = {}
    try:
        with open("/proc/%d/smaps_rollup" % pid) as f:
            for line in f:
                key, _, rest = line.partition(":")
                if key in ("Pss", "Pss_Anon"):
                    figures[key] = int(rest.split()[0])
    except (OSError, ValueError, IndexError):
        return None
    if "Pss" not in figures:
        return None
    return figures["Pss"], figures.get("Pss_Anon", 0)


def summary(name, values, unit):
    return "%s: mean %.3f, median %.3f, max %.3f %s" % (
        name, statistics.mean(values), statistics.median(values), max(values), unit)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(SOURCE, "build"))
    ap.add_argument("--clients", type=int, default=20)
    ap.add_argument("--state", choices=["world", "login"], default="world")
    ap.add_argument("--rate", type=float, default=30.0)
    ap.add_argument("--window", type=float, default=10.0, help="seconds measured once all are there")
    ap.add_argument("--timeout", type=float, default=300.0, help="seconds for all to reach the state")
    ap.add_argument("--keep", action="store_true", help="keep the work folder (logs)")
    args = ap.parse_args()

    client = os.path.join(args.build, "app", "tervalo")
    peer_bin = os.path.join(args.build, "app", "gamepeer")
    for path in (client, peer_bin):
        if not os.access(path, os.X_OK):
            sys.exit("crowd: %s is not built" % path)
    if args.clients < 1:
        sys.exit("crowd: --clients must be at least 1")

    work = tempfile.mkdtemp(prefix="tervalo-crowd-")
    peer_dir = os.path.join(work, "peer")
    os.makedirs(peer_dir)
    shutil.copy(os.path.join(SOURCE, "app", "gamepeer", "world_peer.txt"), peer_dir)
    subprocess.run([sys.executable, os.path.join(SOURCE, "tests", "fixtures", "char_transfer.py"), "write", peer_dir],
                   check=True, stdout=subprocess.DEVNULL)

    stay = args.timeout + args.window + 30.0
    peer = subprocess.Popen([peer_bin, "--port", "0", "--script", os.path.join(peer_dir, "world_peer.txt"),
                             "--log", os.path.join(work, "peer.jsonl")], stdout=subprocess.PIPE, text=True)
    clients = []
    code = 0
    try:
        match = re.search(r"listening on 127\.0\.0\.1:(\d+)", peer.stdout.readline())
        if not match:
            sys.exit("crowd: the game server did not say its port")
        port = match.group(1)
        goal = ["--auto-login", "--until-state", "enter-world"] if args.state == "world" else ["--until-state", "login"]
        for i in range(args.clients):
            folder = os.path.join(work, "client%d" % i)
            log = open(os.path.join(work, "client%d.txt" % i), "w")
            cmd = [client, "--content", os.path.join(SOURCE, "content"), "--data-dir", os.path.join(folder, "data"),
                   "--cache-dir", os.path.join(folder, "cache"), "--login-server", "127.0.0.1", "--login-port", port,
                   "--rate", str(args.rate), "--stay", str(stay), "--timeout", str(args.timeout)] + goal
            clients.append((subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT), log.name))

        deadline = time.monotonic() + args.timeout
        waiting = set(range(len(clients)))
        while waiting and time.monotonic() < deadline:
            for i in list(waiting):
                proc, log = clients[i]
                with open(log, errors="replace") as f:
                    if REACHED in f.read():
                        waiting.discard(i)
                        continue
                if proc.poll() is not None:
                    sys.exit("crowd: client %d ended before the state (%s)" % (i, log))
            time.sleep(0.5)
        if waiting:
            sys.exit("crowd: %d clients did not reach the state in %.0f s" % (len(waiting), args.timeout))
        print("crowd: %d clients in the %s state; measuring %.1f s" % (len(clients), args.state, args.window))

        time.sleep(1.0)  # the last one's first frames there
        start = time.monotonic()
        before = [cpu_seconds(p.pid) for p, _ in clients]
        peer_before = cpu_seconds(peer.pid)
        time.sleep(args.window)
        wall = time.monotonic() - start
        after = [cpu_seconds(p.pid) for p, _ in clients]
        peer_after = cpu_seconds(peer.pid)
        pss = [pss_kib(p.pid) for p, _ in clients]

        cpu, mem, anon = [], [], []
        for i, (b, a, m) in enumerate(zip(before, after, pss)):
            if b is None or a is None or m is None:
                print("client %d: gone before the window ended" % i)
                code = 1
                continue
            cpu.append(100.0 * (a - b) / wall)
            mem.append(m[0] / 1024.0)
            anon.append(m[1] / 1024.0)
            print("client %d: %.2f %% of a core, %.2f MiB PSS (%.2f MiB anonymous)" % (i, cpu[-1], mem[-1], anon[-1]))
        if cpu:
            print(summary("cpu", cpu, "% of a core"))
            print(summary("pss", mem, "MiB"))
            print(summary("pss anonymous", anon, "MiB"))
            print("crowd: %d clients take %.2f cores and %.1f MiB" % (len(cpu), sum(cpu) / 100.0, sum(mem)))
        if peer_before is not None and peer_after is not None:
            print("gamepeer: %.2f %% of a core" % (100.0 * (peer_after - peer_before) / wall))
    finally:
        for proc, _ in clients:
            if proc.poll() is None:
                proc.send_signal(signal.SIGTERM)
        for proc, _ in clients:
            try:
                proc.wait(timeout=20)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        if peer.poll() is None:
            peer.send_signal(signal.SIGTERM)
            try:
                peer.wait(timeout=10)
            except subprocess.TimeoutExpired:
                peer.kill()
        if args.keep:
            print("crowd: logs in %s" % work)
        else:
            shutil.rmtree(work, ignore_errors=True)
    return code


if __name__ == "__main__":
    sys.exit(main())
