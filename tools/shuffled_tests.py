#!/usr/bin/env python3
"""Runs every test program of a build folder once more, each whole as one
process and its tests in a shuffled order, the programs in parallel. ctest
runs a suite (or a test) per process, so state a test leaves behind is never
seen by another suite there; here every test meets what all the others left,
in an order the seed decides. A fixture that resets what it touches passes
in any order.

    shuffled_tests.py BUILD_DIR [--seed N] [--jobs N] [--timeout SECONDS]

The seed (1 to 99999) is printed first and with every failure, beside the
command that repeats the run; without --seed it is drawn from the clock
(TERVALO_SHUFFLE_SEED sets it too). A failed program's failure reports (or
the last lines of its output) are printed at the end. Exit status 0 when every program passed.
"""
import argparse
import os
import pathlib
import random
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

TAIL_LINES = 60


def programs(build):
    folder = (build / "tests").resolve()
    found = sorted(p for p in folder.glob("test_*") if p.is_file() and os.access(p, os.X_OK))
    return folder, found


def run(program, folder, seed, timeout):
    command = [str(program), "--gtest_shuffle", "--gtest_random_seed=%d" % seed, "--gtest_brief=1"]
    env = dict(os.environ, TZ="UTC")
    start = time.monotonic()
    try:
        done = subprocess.run(command, cwd=folder, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              timeout=timeout)
        output = done.stdout.decode("utf-8", "replace")
        status = done.returncode
    except subprocess.TimeoutExpired as expired:
        output = (expired.stdout or b"").decode("utf-8", "replace") + "\n(timed out after %d s)\n" % timeout
        status = None
    return program, status, output, time.monotonic() - start


def failure_lines(output):
    """The lines of gtest's failure reports (from "file:line: Failure" to the
    test's "[  FAILED  ]" line), without the client's log lines between."""
    out, inside = [], False
    for line in output.splitlines():
        if line.endswith(": Failure") or line.endswith(": error: ") or "uncaught exception" in line:
            inside = True
        if inside and not line.startswith("[20"):
            out.append(line)
        if line.startswith("[  FAILED  ] "):
            inside = False
    return out


def failed_tests(output):
    names = []
    for line in output.splitlines():
        if line.startswith("[  FAILED  ] ") and "," not in line and " listed below" not in line:
            name = line[len("[  FAILED  ] "):].split(" ")[0]
            if name not in names:
                names.append(name)
    return names


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--seed", type=int, default=int(os.environ.get("TERVALO_SHUFFLE_SEED", "0")))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--timeout", type=int, default=1200)
    args = parser.parse_args(argv[1:])
    seed = args.seed if 1 <= args.seed <= 99999 else random.SystemRandom().randint(1, 99999)
    folder, found = programs(pathlib.Path(args.build))
    if not found:
        print("shuffled tests: no test program in %s" % folder, file=sys.stderr)
        return 1
    print("shuffled tests: seed %d, %d programs, %d at once" % (seed, len(found), args.jobs), flush=True)
    # The longest programs first, so the slowest does not start last.
    found.sort(key=lambda p: p.stat().st_size, reverse=True)
    failures = []
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for program, status, output, seconds in pool.map(lambda p: run(p, folder, seed, args.timeout), found):
            verdict = "passed" if status == 0 else ("timed out" if status is None else "FAILED (%s)" % status)
            print("  %-24s %-14s %6.1f s" % (program.name, verdict, seconds), flush=True)
            if status != 0:
                failures.append((program, output))
    for program, output in failures:
        names = failed_tests(output)
        print("\n==== %s failed with seed %d: %s" % (program.name, seed, ", ".join(names) or "(no test named)"))
        print("     repeat: (cd %s && TZ=UTC %s --gtest_shuffle --gtest_random_seed=%d)" % (folder, program, seed))
        report = failure_lines(output) or output.splitlines()
        print("\n".join(report[-TAIL_LINES * 4:] if len(report) > TAIL_LINES * 4 else report))
    if failures:
        print("\nshuffled tests: %d of %d programs failed (seed %d)" % (len(failures), len(found), seed))
        return 1
    print("shuffled tests: all %d programs passed (seed %d)" % (len(found), seed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
