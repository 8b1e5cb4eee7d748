#!/usr/bin/env python3
"""Checks that what a user's page names exists.

Reads the code blocks and code spans of a Markdown page and checks:
- every program `build/app/NAME` is built (in the given programs folder);
- every option `--x` written after a program, after `tools/run.sh` (whose
  options are the client's) or in that program's row of a table is in the
  program's `--help`, and every sub-command word in its row too;
- every path of the source tree it names (`tools/run.sh`, `content/play/x`,
  `CONTRIBUTING.md`, …) is there.

    check_readme.py PAGE SOURCE_ROOT PROGRAMS_DIR
    check_readme.py --self-test SOURCE_ROOT PROGRAMS_DIR

The self-test checks pages made up for it: each fault kind must be found,
and a page without faults must pass. Exit code 0 when everything is there, 1 with one line per fault otherwise.
"""
import re
import subprocess
import sys
from pathlib import Path

# Folders that only exist once a run or a build made them.
RUNTIME_PREFIXES = ("build/run-", "build/bench/", "build/gen/", "build/tests/")
TOP_FILES = {"README.md", "CONTRIBUTING.md", "CMakeLists.txt"}


def code_texts(page: str):
    """Yields (kind, text): 'block' for each line of an indented or fenced
    block, 'row' for each table row, 'span' for each code span elsewhere."""
    fenced = False
    prev_blank = True
    in_block = False
    for line in page.splitlines():
        if line.startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            yield "block", line
            continue
        if line.startswith("    ") and line.strip() and (in_block or prev_blank):
            in_block = True
            yield "block", line.strip()
            prev_blank = False
            continue
        in_block = False if line.strip() else in_block
        prev_blank = not line.strip()
        spans = re.findall(r"`([^`]+)`", line)
        if line.lstrip().startswith("|"):
            yield "row", line
        else:
            for s in spans:
                yield "span", s


class Checker:
    def __init__(self, root: Path, programs: Path):
        self.root = root
        self.programs = programs
        self.helps = {}
        self.faults = []

    def help_of(self, name: str):
        """The --help of a program, or of "program sub-command" (whose
        options are the sub-command's)."""
        if not name:  # the programs folder itself
            if not self.programs.is_dir():
                self.faults.append(f"the programs folder {self.programs} is not there")
            return None
        if name not in self.helps:
            program, *sub = name.split()
            exe = self.programs / program
            if not exe.is_file():
                self.faults.append(f"program build/app/{program} is not built")
                self.helps[name] = None
            else:
                out = subprocess.run([str(exe), *sub, "--help"], capture_output=True, text=True, timeout=30)
                self.helps[name] = out.stdout + out.stderr
        return self.helps[name]

    def check_option(self, program: str, option: str, where: str):
        text = self.help_of(program)
        if text is not None and not re.search(re.escape(option) + r"(?![\w-])", text):
            self.faults.append(f"{where}: {program} has no option {option}")

    def check_word(self, program: str, word: str, where: str):
        text = self.help_of(program)
        if text is not None and not re.search(r"(?<![\w-])" + re.escape(word) + r"(?![\w-])", text):
            self.faults.append(f"{where}: {program} has no sub-command {word}")

    def check_path(self, token: str, where: str):
        token = token.rstrip(".,;:)")
        if token.startswith("build/app/"):
            self.help_of(token.split("/")[2])
            return
        if token.startswith(RUNTIME_PREFIXES) or token.startswith(("build/", "$", "~", "/", "http")):
            return
        if "*" in token or "<" in token or "NAME" in token or "FOLDER" in token or "FILE" in token:
            return
        looks_like_path = ("/" in token and re.match(r"^[\w.-]+(/[\w.-]+)+/?$", token)) or token in TOP_FILES
        if looks_like_path and not (self.root / token).exists():
            self.faults.append(f"{where}: path {token} does not exist")

    def check_command(self, line: str, where: str):
        words = line.split()
        program = None
        for i, w in enumerate(words):
            if w.startswith("build/app/"):
                program = w.split("/")[2]
                text = self.help_of(program)
                # A sub-command after the program: its options are checked
                # against its own --help.
                sub = words[i + 1] if i + 1 < len(words) else ""
                if (text is not None and re.fullmatch(r"[a-z][a-z-]*", sub)
                        and re.search(r"(?m)^\s+" + re.escape(sub) + r"\s", text)):
                    program = program + " " + sub
            elif w == "tools/run.sh" or w.endswith("/tools/run.sh"):
                program = "tervalo"
                self.check_path(w, where)
            elif w.startswith("--") and program:
                self.check_option(program, w.split("=")[0], where)
            elif program and program.endswith(" " + w):
                continue
            else:
                self.check_path(w, where)

    def check_row(self, row: str, where: str):
        cells = [c.strip() for c in row.strip().strip("|").split("|")]
        spans = [s for c in cells for s in re.findall(r"`([^`]+)`", c)]
        program = None
        if cells and cells[0].startswith("`build/app/"):
            program = cells[0].strip("`").split("/")[2]
            self.help_of(program)
        for s in spans:
            first = s.split()[0] if s.split() else ""
            if program and first.startswith("--"):
                self.check_option(program, first, where)
            elif program and s is not spans[0] and re.fullmatch(r"[a-z][a-z-]*( [A-Z]+)?", s):
                self.check_word(program, first, where)
            else:
                for w in s.split():
                    self.check_path(w, where)

    def run(self, page_path: Path):
        page = page_path.read_text(encoding="utf-8")
        for kind, text in code_texts(page):
            where = f"{page_path.name}: {text.strip()[:60]}"
            if kind == "block":
                self.check_command(text, where)
            elif kind == "row":
                self.check_row(text, where)
            else:
                self.check_command(text, where)
        return self.faults


SELF_TEST_PAGES = [
    # (page, the fault that must be reported, or None for a clean page)
    ("Run it:\n\n    bash tools/run.sh --auto-login --until-state enter-world\n", None),
    ("Run it:\n\n    build/app/tervalo --made-up-option\n", "tervalo has no option --made-up-option"),
    ("Or by `bash tools/run.sh --play-fast content/play/world.play`.\n", "tervalo has no option --play-fast"),
    ("| `build/app/gamepeer` | the server (`--script`, `--no-such`) |\n", "gamepeer has no option --no-such"),
    ("| `build/app/savetool` | a save (`fresh FOLDER`, `explode FILE`) |\n", "savetool has no sub-command explode"),
    ("See `content/play/missing.play`.\n", "path content/play/missing.play does not exist"),
    ("    build/app/nosuchtool --help\n", "program build/app/nosuchtool is not built"),
    # A sub-command's options are its own --help's.
    ("    build/app/gridscan read --folder tests/fixtures/gridscan\n", "gridscan read has no option --folder"),
    ("    build/app/gridscan scan --folder tests/fixtures/gridscan --scene ground.json\n", None),
]


def self_test(root: Path, programs: Path) -> int:
    import tempfile
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for i, (text, expected) in enumerate(SELF_TEST_PAGES):
            page = Path(tmp) / f"page{i}.md"
            page.write_text(text, encoding="utf-8")
            faults = Checker(root, programs).run(page)
            ok = (not faults) if expected is None else any(expected in f for f in faults)
            if not ok:
                failed += 1
                print(f"self-test page {i}: expected {expected!r}, found {faults!r}")
    if not failed:
        print(f"self-test: {len(SELF_TEST_PAGES)} pages checked as expected")
    return 1 if failed else 0


def main(argv):
    if len(argv) == 4 and argv[1] == "--self-test":
        return self_test(Path(argv[2]), Path(argv[3]))
    if len(argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = Checker(Path(argv[2]), Path(argv[3])).run(Path(argv[1]))
    for f in faults:
        print(f)
    if faults:
        return 1
    print(f"{argv[1]}: every program, option and path it names is there")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
