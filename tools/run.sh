#!/usr/bin/env bash
# Builds the client and runs it headless on the bundled content until the
# game reaches its login state; the client's last line is the summary (the
# game server's frame lines follow), and the exit
# code 0 says the login was reached (1: not within the time-out).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tervalo_app gamepeer
# The loopback game server's control reply starts the game.
exec python3 app/gamepeer/with_peer.py build/app/gamepeer -- \
  build/app/tervalo --content content --login-server 127.0.0.1 --login-port '{port}' \
  --until-state login --timeout 120 "$@"
