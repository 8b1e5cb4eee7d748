#!/usr/bin/env bash
# Builds the client and passes every test, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer.
#
# Two compilations: the release build (gcc, with the benchmarks) in build,
# and the sanitizer build (clang) in build-san, which also holds the fuzz
# harnesses that tools/fuzz.sh runs, so CI compiles the sources twice.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-deps.sh
jobs=$(nproc)

# The test programs are linked without their debug sections (the objects keep
# theirs): linking and writing them is much of the build's time, and a failure
# report still names its functions.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXE_LINKER_FLAGS=-Wl,--strip-debug
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

if [ "${TERVALO_SKIP_SANITIZE:-0}" != "1" ]; then
  bash tools/configure-san.sh
  cmake --build build-san -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-san --output-on-failure -j "$jobs"
fi
echo "all tests passed"
