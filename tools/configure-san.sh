#!/usr/bin/env bash
# Configures the sanitizer build in build-san: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzzer's coverage instrumentation, the tests
# and the fuzz harnesses, no benchmarks. tools/test.sh runs the tests in it,
# tools/fuzz.sh the harnesses.
set -euo pipefail
cd "$(dirname "$0")/.."
# Warnings are errors in the release build (gcc); clang's own warnings are
# not made errors here, so a clang-only warning never hides a sanitizer run.
# The libraries at -O1 with line tables only: a sanitizer report still names
# file and line of every frame, and the build takes half the time of -O2 -g.
# A suite's tests share a process, four at most (TERVALO_TESTS_BY_SUITE): a
# process under the sanitizers takes a tenth of a second to start and stop.
cmake -S . -B build-san -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
  -DTERVALO_SANITIZE=ON -DTERVALO_FUZZ=ON -DTERVALO_WERROR=OFF -DTERVALO_BENCH=OFF -DTERVALO_UNITY_LAYERS=ON \
  -DTERVALO_TESTS_BY_SUITE=ON "$@"
