#!/usr/bin/env python3
"""Entry point of the project's code generator (see tervalo_codegen/__main__.py)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tervalo_codegen.__main__ import run  # noqa: E402

if __name__ == "__main__":
    sys.exit(run())
