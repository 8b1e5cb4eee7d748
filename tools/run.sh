#!/usr/bin/env bash
# Builds the client and runs it headless on the bundled content beside the
# scripted loopback game server (app/gamepeer/world_peer.txt) until the game
# reaches its login state, or the state or `enter-world` given with
# --until-state; with --auto-login the login road's buttons are pressed, and
# with --play FILE a play script drives the client to its end instead.
# The client logs its summary near its end (its last shut-down lines and the
# game server's frame lines follow), and the exit code 0 says the state was
# reached (1: not within the time-out; with --play, 3: a step failed, 2: a
# script cannot be read or a request is refused).
set -euo pipefail
cd "$(dirname "$0")/.."
# Only the client and the game server (tools/build.sh builds every program).
bash tools/build.sh tervalo_app gamepeer
# The game server's script and the character record it sends: nameless, so
# that the first run creates the role, and from then on the role the server
# kept in build/run-peer (created_role.json), so that a later run on the
# same data folder enters the world with it.
peer=build/run-peer
mkdir -p "$peer"
python3 tests/fixtures/char_transfer.py write "$peer"
cp app/gamepeer/world_peer.txt "$peer/"
until=(--until-state login)
# The player's data stays in build/run-data between runs unless --data-dir
# names another folder; the download cache is build/run-cache, emptied each
# run, unless --cache-dir names one, because the bundled content is rebuilt
# under the same version numbers and a cache keeps a file by its name and
# version.
data=(--data-dir build/run-data)
cache=(--cache-dir build/run-cache)
for arg in "$@"; do
  if [[ "$arg" == --until-state || "$arg" == --until-state=* || "$arg" == --play || "$arg" == --play=* ]]; then
    until=()
  fi
  if [[ "$arg" == --data-dir || "$arg" == --data-dir=* ]]; then data=(); fi
  if [[ "$arg" == --cache-dir || "$arg" == --cache-dir=* ]]; then cache=(); fi
done
if ((${#cache[@]})); then rm -rf build/run-cache; fi
exec python3 app/gamepeer/with_peer.py build/app/gamepeer --script "$peer/world_peer.txt" -- \
  build/app/tervalo --content content --login-server 127.0.0.1 --login-port '{port}' \
  --timeout 120 "${data[@]}" "${cache[@]}" "${until[@]}" "$@"
