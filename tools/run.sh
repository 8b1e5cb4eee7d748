#!/usr/bin/env bash
# Builds the client and runs it headless on the bundled content.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tervalo_app
exec build/app/tervalo --content content "$@"
