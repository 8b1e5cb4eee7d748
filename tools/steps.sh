# Sourced by the build scripts: `step NAME COMMAND…` runs the command and
# records its wall time under NAME; `steps_line` prints the recorded steps on
# one line. The record is kept in the file TERVALO_STEP_LOG names when it is
# set (so that a script run by another adds to its caller's line), else in a
# file of this shell's own.
if [ -z "${TERVALO_STEP_LOG:-}" ]; then
  TERVALO_STEP_LOG=$(mktemp "${TMPDIR:-/tmp}/tervalo-steps.XXXXXX")
  export TERVALO_STEP_LOG
fi

step() {
  local name="$1" start rc=0
  shift
  start=$(date +%s)
  "$@" || rc=$?
  echo "$name $(( $(date +%s) - start )) s" >>"$TERVALO_STEP_LOG"
  return "$rc"
}

steps_line() {
  paste -sd, "$TERVALO_STEP_LOG" | sed 's/,/, /g'
}
