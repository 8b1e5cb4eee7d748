#!/usr/bin/env bash
# Builds the programs into build/app/ with the configuration tools/run.sh and
# tools/test.sh share (so that none of them recompiles what another built):
# every program (tervalo, gamepeer, savetool, tabletool, fightsim,
# mapgentool, gridscan) without the tests, or only the targets named.
#   bash tools/build.sh
#   bash tools/build.sh tervalo_app gamepeer
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERVALO_DEBUG_INFO=OFF \
  -DTERVALO_UNITY_LAYERS=ON >/dev/null
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(tervalo_app gamepeer savetool tabletool fightsim mapgentool gridscan)
fi
cmake --build build -j "$(nproc)" --target "${targets[@]}"
