#!/usr/bin/env bash
# Builds the libFuzzer harnesses of the readers of outside input (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, in the sanitizer build
# build-san that tools/test.sh shares) and runs each on its seed corpus for a
# bounded time. Exits non-zero when a harness
# finds a crash, a leak, a sanitizer report or a time-out.
#
#   tools/fuzz.sh                         every harness for 5 seconds (CI)
#   tools/fuzz.sh --long SECONDS          every harness for SECONDS
#   tools/fuzz.sh [--long SECONDS] NAME…  only these harnesses (csv, xml, ...)
#
# TERVALO_FUZZ_JOBS sets how many harnesses run at once (default: one per
# processor, at most 8; a harness is one thread of a few hundred megabytes).
# The corpus each run grows is kept in
# build-san/fuzz/corpus/<name> and used again by the next run; a failing
# input is written to build-san/fuzz/artifacts/<name>/ and can be replayed with
# `build-san/tests/fuzz/fuzz_<name> FILE` (TERVALO_FUZZ_LOG=1 shows the
# client's log lines while it runs).
set -euo pipefail

# All of it in one function, read whole before it runs, so that editing this
# file during a long run cannot change what the run does.
main() {
  cd "$(dirname "$0")/.."

  # CI's bounded run: a harness first runs every seed whole (libFuzzer does
  # not cut that pass short), then mutates them until the time is up.
  seconds=5
  names=()
  while [ $# -gt 0 ]; do
    case "$1" in
      --long)
        [ $# -ge 2 ] || { echo "fuzz.sh: --long needs a number of seconds" >&2; exit 2; }
        seconds="$2"
        shift 2
        ;;
      -h|--help)
        awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
        exit 0
        ;;
      *)
        names+=("$1")
        shift
        ;;
    esac
  done
  case "$seconds" in
    ''|*[!0-9]*) echo "fuzz.sh: --long takes whole seconds, not '$seconds'" >&2; exit 2 ;;
  esac

  bash tools/setup-deps.sh
  cpus=$(nproc)
  jobs=${TERVALO_FUZZ_JOBS:-$(( cpus < 8 ? cpus : 8 ))}

  build=build-san
  bash tools/configure-san.sh >/dev/null
  cmake --build "$build" -j "$cpus" --target fuzz_harnesses

  bin="$build/tests/fuzz"
  out="$build/fuzz"
  mkdir -p "$out"
  seeds="$out/seeds"
  rm -rf "$seeds"
  python3 tests/fuzz/make_corpus.py "$seeds"
  "$bin/fuzz_seed_frames" "$seeds" >/dev/null

  if [ ${#names[@]} -eq 0 ]; then
    for f in tests/fuzz/fuzz_*.cpp; do
      n=$(basename "$f" .cpp)
      names+=("${n#fuzz_}")
    done
  fi
  for n in "${names[@]}"; do
    [ -x "$bin/fuzz_$n" ] || { echo "fuzz.sh: no harness named '$n'" >&2; exit 2; }
  done

  # The harnesses of local files write a file for every input: in memory
  # when the machine has a shared-memory folder, they run ten times faster.
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    fuzz_tmp=$(mktemp -d /dev/shm/tervalo-fuzz.XXXXXX)
    trap 'rm -rf "$fuzz_tmp"' EXIT
    export TMPDIR="$fuzz_tmp"
  fi

  mkdir -p "$out/logs"
  rm -f "$out"/logs/*.rc
  export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

  run_one() {
    local n="$1"
    local corpus="$out/corpus/$n" artifacts="$out/artifacts/$n"
    mkdir -p "$corpus" "$artifacts" "$seeds/$n"
    local extra=()
    case "$n" in
      json_body|json_dom_compare|msg_frame|receive|is_json|game_routes) extra+=("-dict=$seeds/json_body.dict") ;;
      xml|filecfg|res_depend|xml_pack|patch_list|startup_xml|animator_control) extra+=("-dict=tests/fuzz/xml.dict") ;;
      common_xml) extra+=("-dict=$seeds/common_xml.dict") ;;
      file_url|local_request) extra+=("-dict=tests/fuzz/paths.dict") ;;
      settings) extra+=("-dict=tests/fuzz/settings.dict") ;;
    esac
    local rc=0
    "$bin/fuzz_$n" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2560 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "${extra[@]}" "$corpus" "$seeds/$n" >"$out/logs/$n.log" 2>&1 || rc=$?
    echo "$rc" >"$out/logs/$n.rc"
  }

  declare -A pids=()
  failed=()
  finish() {
    local n="$1"
    if [ "$(cat "$out/logs/$n.rc" 2>/dev/null)" = "0" ]; then
      local line
      line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$out/logs/$n.log" | tail -1 || true)
      printf '  %-18s ok    %s\n' "$n" "${line:-(no final line)}"
    else
      printf '  %-18s FAILED (log: %s)\n' "$n" "$out/logs/$n.log"
      failed+=("$n")
    fi
  }

  echo "fuzzing ${#names[@]} harnesses for ${seconds}s each, $jobs at a time"
  for n in "${names[@]}"; do
    while [ ${#pids[@]} -ge "$jobs" ]; do
      wait -n || true
      for m in "${!pids[@]}"; do
        if ! kill -0 "${pids[$m]}" 2>/dev/null; then
          finish "$m"
          unset "pids[$m]"
        fi
      done
    done
    run_one "$n" &
    pids[$n]=$!
  done
  wait
  for m in "${!pids[@]}"; do
    finish "$m"
  done

  if [ ${#failed[@]} -gt 0 ]; then
    for n in "${failed[@]}"; do
      echo "---- $n ----"
      grep -E 'ERROR|SUMMARY|runtime error|Test unit written|==[0-9]+==' "$out/logs/$n.log" | head -20 || true
    done
    echo "fuzzing found problems in: ${failed[*]}" >&2
    exit 1
  fi
  echo "fuzzing passed"
}

main "$@"; exit
