#!/usr/bin/env python3
"""Entry point of the screen-bundle step (see tervalo_codegen/screen_bundles.py)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tervalo_codegen.screen_bundles import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
