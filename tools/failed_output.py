#!/usr/bin/env python3
"""Ends a ctest run's long log with what a reader (or a CI summary that
keeps only the log's tail) needs: the tests that failed once and passed when
run again (their first output is in the log above), and the last LINES
lines of each test that failed for good.

    failed_output.py BUILD_DIR CTEST_OUTPUT [LINES]
"""
import pathlib
import re
import sys


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    temp = pathlib.Path(argv[1]) / "Testing" / "Temporary"
    lines = int(argv[3]) if len(argv) > 3 else 60
    output = pathlib.Path(argv[2]).read_text(errors="replace") if pathlib.Path(argv[2]).exists() else ""
    # The run's own list (ctest keeps an old run's list of failures on disk
    # after a run that passed).
    listed = output.split("The following tests FAILED:", 1)
    failed = re.findall(r"^\s*\d+ - (\S+) \(", listed[1], re.M) if len(listed) > 1 else []
    once = sorted({m.group(1) for m in re.finditer(r"Test +#\d+: (\S+) \.+\*\*\*(?:Failed|Timeout|Exception)", output)}
                  - set(failed))
    if once:
        print(f"passed only when run again ({len(once)}): " + ", ".join(once))
    log = (temp / "LastTest.log").read_text(errors="replace") if (temp / "LastTest.log").exists() else ""
    for name in failed:
        # Each test's section: '"NAME" start time: …', then "Output:", a
        # rule, the output, then "<end of output>".
        m = re.search(r'^"' + re.escape(name) + r'" start time:.*?\nOutput:\n-+\n(.*?)<end of output>', log,
                      re.S | re.M)
        body = m.group(1).rstrip("\n").split("\n") if m else ["(no output recorded)"]
        # A run's own report of what failed (a play's failed step, a check's
        # error) usually stands well before the output's end.
        # CMake wraps a message's long lines: a log line is a paragraph.
        paragraphs, current = [], []
        for line in body + [""]:
            if line.strip():
                current.append(line.strip() if current else line)
            elif current:
                paragraphs.append(" ".join(current))
                current = []
        errors = [p for p in paragraphs if "[error]" in p or "Error" in p or "Failure" in p]
        if errors:
            print(f"==== the errors of the failed test {name} (the first {lines}) ====")
            print("\n".join(errors[:lines]))
        print(f"==== the output of the failed test {name} (its last {lines} lines) ====")
        print("\n".join(body[-lines:]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
