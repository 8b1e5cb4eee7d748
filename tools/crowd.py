#!/usr/bin/env python3
"""A crowd of headless clients against one game server: CPU and memory each.

    tools/crowd.py [--build build] [--clients 20] [--state world|login]
                   [--rate 30] [--window 10] [--timeout 300] [--starting 48]
                   [--cores N] [--max-cpu PERCENT] [--max-pss MIB] [--keep]

Starts one gamepeer (the scripted server of app/gamepeer/world_peer.txt, the
character record beside it) and N clients of build/app/tervalo on the
bundled content, each with its own data and cache folders, paced at the
game's own rate. A client's way to the world takes some 7 s, most of it
waiting on the game's own clocks, and 0.7 s of a core, far more than its
idle frames: the clients start in a stream, at most --starting of them on
their way at once, the next when one reaches the state, so that the start
neither floods the cores nor waits in line; --timeout is each client's own
time to get there.
--cores N pins the server, the clients and this script to the first N
processors this script may use (as taskset would), so that the figures say
what N cores carry.

Once every client has reached the state (the login screen, or the world with
--auto-login) it measures each client over the window: the share of one
core it took (the CPU time of its threads from /proc/PID/task/*/schedstat
over the window's wall time) and its proportional set size at the end, with
its anonymous part (Pss and Pss_Anon of /proc/PID/smaps_rollup). Then it
stops every client (SIGTERM), which ends a client that stays in its state
with exit code 0, and counts the clients whose log has an [error] line.

Prints a line per client (with --each, or for at most 50 clients), the mean,
the median, the 99th percentile and the largest figure of each, the totals
and the server's share; exits 1 when a client fails to reach the state,
dies before the window ends, exits with another code than 0, logs an
[error] line, or (with --max-cpu, --max-pss) takes more than the bound on
average.
"""

import argparse
import os
import re
import resource
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REACHED = b"tervalo: the goal is reached"
ERROR = b"[error]"


def raise_file_limit():
    """The soft limit on open files raised to the hard one: the server holds
    a socket per client, and the children inherit the limit."""
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    if hard == resource.RLIM_INFINITY or soft < hard:
        try:
            resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
        except (ValueError, OSError):
            pass
    return resource.getrlimit(resource.RLIMIT_NOFILE)[0]


def start_peer(build, folder, mode="write", more=None, log=None):
    """The game server of the login road in `folder/peer` (world_peer.txt,
    continued by app/gamepeer/`more` when given, and the character record
    char_transfer.py writes in `mode`) on a free port: (process, port)."""
    peer_dir = os.path.join(folder, "peer")
    os.makedirs(peer_dir, exist_ok=True)
    script = os.path.join(peer_dir, "world_peer.txt")
    with open(os.path.join(SOURCE, "app", "gamepeer", "world_peer.txt")) as f:
        text = f.read()
    if more:
        with open(os.path.join(SOURCE, "app", "gamepeer", more)) as f:
            text += "\n" + f.read()
    with open(script, "w") as f:
        f.write(text)
    subprocess.run([sys.executable, os.path.join(SOURCE, "tests", "fixtures", "char_transfer.py"), mode, peer_dir],
                   check=True, stdout=subprocess.DEVNULL)
    cmd = [os.path.join(build, "app", "gamepeer"), "--port", "0", "--script", script]
    if log:
        cmd += ["--log", log]
    peer = subprocess.Popen(cmd, stdout=subprocess.PIPE, text=True)
    match = re.search(r"listening on 127\.0\.0\.1:(\d+)", peer.stdout.readline())
    if not match:
        stop(peer)
        sys.exit("crowd: the game server did not say its port")
    return peer, match.group(1)


def stop(proc, timeout=10):
    """Ends a process this script started: SIGTERM, then SIGKILL."""
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
    try:
        return proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        return proc.wait()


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


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def summary(name, values, unit):
    return "%s: mean %.3f, median %.3f, p99 %.3f, max %.3f %s" % (
        name, statistics.mean(values), statistics.median(values), percentile(values, 0.99), max(values), unit)


class Client:
    """One client's process and its log, read on from where it was read."""

    def __init__(self, index, cmd, log_path):
        self.index = index
        self.log_path = log_path
        with open(log_path, "wb") as log:
            # The child keeps the log open; this script reads it by name, so
            # 2,000 clients hold no descriptors here.
            self.proc = subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self.read = 0
        self.tail = b""
        self.reached = False

    def poll_log(self):
        """Reads what the log gained; True once the state is reached."""
        with open(self.log_path, "rb") as f:
            f.seek(self.read)
            more = f.read()
        self.read += len(more)
        text = self.tail + more
        if REACHED in text:
            self.reached = True
        self.tail = text[-len(REACHED):]
        return self.reached

    def errors(self):
        with open(self.log_path, "rb") as f:
            return sum(1 for line in f if ERROR in line)


def pin(cores):
    """This script and all it starts on the first `cores` processors it may use."""
    allowed = sorted(os.sched_getaffinity(0))
    if cores > len(allowed):
        sys.exit("crowd: --cores %d asks for more than the %d processors allowed" % (cores, len(allowed)))
    os.sched_setaffinity(0, allowed[:cores])
    return allowed[:cores]


def start_all(args, clients, make_cmd, work):
    """Starts the clients in a stream, at most --starting on their way at
    once; exits when one ends or times out before the state."""
    on_the_way = []
    began = time.monotonic()
    said = began
    while len(clients) < args.clients or on_the_way:
        while len(clients) < args.clients and len(on_the_way) < args.starting:
            i = len(clients)
            clients.append(Client(i, make_cmd(i), os.path.join(work, "client%d.txt" % i)))
            on_the_way.append(clients[-1])
        time.sleep(0.1)
        for c in list(on_the_way):
            if c.poll_log():
                on_the_way.remove(c)
            elif c.proc.poll() is not None:
                sys.exit("crowd: client %d ended with %d before the state (%s)" % (c.index, c.proc.returncode,
                                                                                  c.log_path))
        if time.monotonic() - said >= 30.0:
            said = time.monotonic()
            print("crowd: %d of %d clients there after %.0f s" % (len(clients) - len(on_the_way), args.clients,
                                                                  said - began))
            sys.stdout.flush()
    return time.monotonic() - began


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(SOURCE, "build"))
    ap.add_argument("--clients", type=int, default=20)
    ap.add_argument("--state", choices=["world", "login"], default="world")
    ap.add_argument("--rate", type=float, default=30.0)
    ap.add_argument("--window", type=float, default=10.0, help="seconds measured once all are there")
    ap.add_argument("--timeout", type=float, default=300.0, help="seconds each client has to reach the state")
    ap.add_argument("--starting", type=int, default=48, help="clients on their way to the state at once")
    ap.add_argument("--cores", type=int, default=0, help="pin everything to this many processors (0: no pinning)")
    ap.add_argument("--max-cpu", type=float, help="fail when the mean share of a core (percent) is above this")
    ap.add_argument("--max-pss", type=float, help="fail when the mean PSS (MiB) is above this")
    ap.add_argument("--each", action="store_true", help="a line per client however many there are")
    ap.add_argument("--keep", action="store_true", help="keep the work folder (logs)")
    args = ap.parse_args()

    client = os.path.join(args.build, "app", "tervalo")
    peer_bin = os.path.join(args.build, "app", "gamepeer")
    for path in (client, peer_bin):
        if not os.access(path, os.X_OK):
            sys.exit("crowd: %s is not built" % path)
    if args.clients < 1 or args.starting < 1:
        sys.exit("crowd: --clients and --starting must be at least 1")
    limit = raise_file_limit()
    if limit < args.clients + 64:
        sys.exit("crowd: %d open files allowed, too few for the server's %d sockets (ulimit -Hn)" % (limit, args.clients))
    if args.cores > 0:
        print("crowd: pinned to processors %s" % ",".join(str(c) for c in pin(args.cores)))

    work = tempfile.mkdtemp(prefix="tervalo-crowd-")
    # A client stays until this script stops it; the stay bounds one left
    # over by a script that was killed (a start stream is faster than a
    # client a second).
    stay = args.timeout + args.window + 60.0 + args.clients
    # A stop request ends the script through its clean-up, which stops
    # every client it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("crowd: stopped"))
    signal.signal(signal.SIGHUP, lambda *_: sys.exit("crowd: stopped"))
    peer, port = start_peer(args.build, work, log=os.path.join(work, "peer.jsonl"))
    clients = []
    code = 0
    try:
        goal = ["--auto-login", "--until-state", "enter-world"] if args.state == "world" else ["--until-state", "login"]

        def make_cmd(i):
            folder = os.path.join(work, "client%d" % i)
            return [client, "--content", os.path.join(SOURCE, "content"), "--data-dir", os.path.join(folder, "data"),
                    "--cache-dir", os.path.join(folder, "cache"), "--login-server", "127.0.0.1", "--login-port", port,
                    "--rate", str(args.rate), "--stay", str(stay), "--timeout", str(args.timeout)] + goal

        took = start_all(args, clients, make_cmd, work)
        print("crowd: %d clients in the %s state after %.0f s; measuring %.1f s" % (
            len(clients), args.state, took, args.window))
        sys.stdout.flush()

        time.sleep(1.0)  # the last one's first frames there
        start = time.monotonic()
        before = [cpu_seconds(c.proc.pid) for c in clients]
        peer_before = cpu_seconds(peer.pid)
        time.sleep(args.window)
        wall = time.monotonic() - start
        after = [cpu_seconds(c.proc.pid) for c in clients]
        peer_after = cpu_seconds(peer.pid)
        pss = [pss_kib(c.proc.pid) for c in clients]

        cpu, mem, anon = [], [], []
        each = args.each or len(clients) <= 50
        for i, (b, a, m) in enumerate(zip(before, after, pss)):
            if b is None or a is None or m is None:
                print("client %d: gone before the window ended" % i)
                code = 1
                continue
            cpu.append(100.0 * (a - b) / wall)
            mem.append(m[0] / 1024.0)
            anon.append(m[1] / 1024.0)
            if each:
                print("client %d: %.2f %% of a core, %.2f MiB PSS (%.2f MiB anonymous)" % (
                    i, cpu[-1], mem[-1], anon[-1]))
        if cpu:
            print(summary("cpu", cpu, "% of a core"))
            print(summary("pss", mem, "MiB"))
            print(summary("pss anonymous", anon, "MiB"))
            print("crowd: %d clients take %.2f cores and %.1f MiB" % (len(cpu), sum(cpu) / 100.0, sum(mem)))
            if args.max_cpu is not None and statistics.mean(cpu) > args.max_cpu:
                print("crowd: a client takes %.3f %% of a core, above %.3f" % (statistics.mean(cpu), args.max_cpu))
                code = 1
            if args.max_pss is not None and statistics.mean(mem) > args.max_pss:
                print("crowd: a client takes %.3f MiB, above %.3f" % (statistics.mean(mem), args.max_pss))
                code = 1
        if peer_before is not None and peer_after is not None:
            print("gamepeer: %.2f %% of a core" % (100.0 * (peer_after - peer_before) / wall))
    except SystemExit:
        print("crowd: logs in %s" % work)
        raise
    finally:
        for c in clients:
            if c.proc.poll() is None:
                c.proc.send_signal(signal.SIGTERM)
        ended = {}
        for c in clients:
            ended[c.index] = stop(c.proc, timeout=30)
        stop(peer)
    failed = [i for i, rc in sorted(ended.items()) if rc != 0]
    erring = [c.index for c in clients if c.errors()]
    if clients:
        print("crowd: %d of %d clients exited 0; %d logged an [error] line" % (
            len(clients) - len(failed), len(clients), len(erring)))
    for i in failed[:10]:
        print("client %d: exit code %d (%s)" % (i, ended[i], clients[i].log_path))
    for i in erring[:10]:
        print("client %d: an [error] line (%s)" % (i, clients[i].log_path))
    if failed or erring:
        code = 1
    if args.keep or code != 0:
        print("crowd: logs in %s" % work)
    else:
        shutil.rmtree(work, ignore_errors=True)
    return code


if __name__ == "__main__":
    sys.exit(main())
