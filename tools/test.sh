#!/usr/bin/env bash
# Builds the client and passes every test, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer.
#
# Two compilations: the release build (gcc, with the benchmarks) in build,
# and the sanitizer build (clang) in build-san, which also holds the fuzz
# harnesses that tools/fuzz.sh runs, so CI compiles the sources twice.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/steps.sh
bash tools/setup-deps.sh
jobs=$(nproc)
# Most of the run tests' time is waiting (on the client's frames, the scripted
# game server, a time-out), not computing: ctest runs twice as many tests at
# once as there are processors.
test_jobs=$(( jobs * 2 ))

# The units are compiled without debug information: writing and linking it
# is a third of the build's time. The programs keep their symbol table, so a
# profiler (perf) and a failure report still name their functions. For a debugger,
# configure a build folder of your own with the defaults. Each folder's
# sources compile in batches (TERVALO_UNITY_LAYERS), which halves a cold
# build; a folder of your own without them rebuilds one changed file alone.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERVALO_DEBUG_INFO=OFF \
  -DTERVALO_UNITY_LAYERS=ON
step "release build" cmake --build build -j "$jobs"
# A test that fails is run once more: the play runs and the socket tests
# wait on the client's frames and a server process, and a machine loaded by
# twice its processors' tests can stall one past its time-out. A fault fails
# both runs. The tests that passed only the second time are named at the
# end, and a failed test's output is printed again there, where a log's
# tail shows it.
run_tests() {
  local dir="$1" rc=0
  ctest --test-dir "$dir" --output-on-failure -j "$test_jobs" --repeat until-pass:2 2>&1 \
    | tee "$dir/ctest-output.txt" || rc=$?
  python3 tools/failed_output.py "$dir" "$dir/ctest-output.txt"
  return "$rc"
}
step "release tests" run_tests build
# Each test program once more as one process, its tests shuffled (the seed is
# printed; TERVALO_SHUFFLE_SEED repeats a run): a fixture that leaves state
# behind fails here, where ctest's one process per test never shows it. The
# programs run in parallel. The seed is 11 unless TERVALO_SHUFFLE_SEED names
# another, so a CI verdict never depends on the clock; 0 draws one from the
# clock, the way to look for new order faults before landing.
export TERVALO_SHUFFLE_SEED="${TERVALO_SHUFFLE_SEED:-11}"
step "shuffled tests" python3 tools/shuffled_tests.py build --jobs "$jobs"

if [ "${TERVALO_SKIP_SANITIZE:-0}" != "1" ]; then
  bash tools/configure-san.sh
  step "sanitizer build" cmake --build build-san -j "$jobs"
  # The leak check leaves the dynamic thread-local blocks of late-opened
  # libraries (curl and what it brings, ICU) out of its roots
  # (intercept_tls_get_addr=0): this toolchain's record of them can hold a
  # range that is not mapped with this C library, and the check's tracer then
  # dies on it at exit ("Tracer caught signal 11") after a run that passed,
  # depending only on where the allocator put things. No object of ours is
  # held only there.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    step "sanitizer tests" run_tests build-san
fi
echo "all tests passed: $(steps_line)"
