#!/usr/bin/env bash
# Where the build's time goes: compiles the whole tree once with clang's time
# traces (in build-profile, without ccache, so the figures are the
# compiler's), then lists the headers that cost the most across all units and
# the slowest units and links (tools/build_profile.py).
#
#   tools/build-profile.sh [--top N] [-j JOBS] [--keep] [-- CMAKE_ARGS…]
#
# The build is the sanitizer build's compiler at the release build's level
# (-O2, no debug information: the header costs are the front end's and the
# same at any level). --keep reuses an earlier build-profile folder (only
# changed units compile again); without it the folder starts empty.
set -euo pipefail
cd "$(dirname "$0")/.."
top=20
jobs=$(nproc)
keep=0
cmake_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --top) top="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    --keep) keep=1; shift ;;
    --) shift; cmake_args=("$@"); break ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    *) echo "build-profile.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
bash tools/setup-deps.sh
out=build-profile
[ "$keep" = 1 ] || rm -rf "$out"
cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS="-ftime-trace -ftime-trace-granularity=200" -DTERVALO_WERROR=OFF \
  "${cmake_args[@]}" >/dev/null
start=$(date +%s)
CCACHE_DISABLE=1 cmake --build "$out" -j "$jobs"
echo "built in $(( $(date +%s) - start )) s with $jobs jobs"
python3 tools/build_profile.py --traces "$out" --ninja-log "$out" --top "$top"
