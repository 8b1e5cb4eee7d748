"""The set of files one generator run produces.

Files are written only when their text changes, so an unchanged description
never triggers a rebuild of the C++ that includes them; files that an earlier
run of the same family wrote and this run no longer produces are removed, so a
class dropped from a description cannot linger in the include path.
"""

from __future__ import annotations

import os
from typing import Dict, List

MANIFEST_SUFFIX = ".codegen-manifest"


class OutputSet:
    def __init__(self) -> None:
        self._files: Dict[str, str] = {}

    def add(self, relpath: str, text: str) -> None:
        relpath = relpath.replace("\\", "/")
        if relpath in self._files:
            raise ValueError(f"output {relpath} produced twice")
        if relpath.startswith("/") or ".." in relpath.split("/"):
            raise ValueError(f"output {relpath} leaves the output folder")
        self._files[relpath] = text

    def paths(self) -> List[str]:
        return sorted(self._files)

    def text(self, relpath: str) -> str:
        return self._files[relpath]

    def write(self, outdir: str, family: str) -> List[str]:
        """Writes changed files; returns the paths that were (re)written."""
        written: List[str] = []
        for rel in self.paths():
            path = os.path.join(outdir, rel)
            data = self._files[rel].encode("utf-8")
            try:
                with open(path, "rb") as f:
                    if f.read() == data:
                        continue
            except FileNotFoundError:
                pass
            os.makedirs(os.path.dirname(path), exist_ok=True)
            tmp = path + ".tmp"
            with open(tmp, "wb") as f:
                f.write(data)
            os.replace(tmp, path)
            written.append(rel)
        manifest = os.path.join(outdir, family + MANIFEST_SUFFIX)
        try:
            with open(manifest, encoding="utf-8") as f:
                previous = [line.strip() for line in f if line.strip()]
        except FileNotFoundError:
            previous = []
        keep = set(self._files)
        for rel in previous:
            if rel not in keep and not rel.startswith("/") and ".." not in rel.split("/"):
                try:
                    os.remove(os.path.join(outdir, rel))
                except FileNotFoundError:
                    pass
        os.makedirs(outdir, exist_ok=True)
        with open(manifest + ".tmp", "w", encoding="utf-8") as f:
            f.write("".join(p + "\n" for p in self.paths()))
        os.replace(manifest + ".tmp", manifest)
        return written
