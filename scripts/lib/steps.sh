#!/usr/bin/env bash
# steps.sh -- a quiet run of many steps, sourced by scripts/test and scripts/setup: each step's output goes to
# a log of its own in STEPS_LOGS (build-logs/ unless the script chose another folder), and a failure shows the
# log's end (for the suite, the failed tests' output) and names the log.
STEPS_LOGS=${STEPS_LOGS:-$PWD/build-logs}

# step NAME COMMAND...: runs the command with its output in STEPS_LOGS/NAME.log; when it fails, says so on
# stderr with the log's end, and stops the script.
step() {
  local name=$1 log=$STEPS_LOGS/$1.log
  shift
  mkdir -p "$STEPS_LOGS"
  if ! "$@" >"$log" 2>&1; then
    echo "FAILED: $name; the end of its output, all of which is in $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

# suite NAME CTEST-ARGUMENTS...: ctest with its output in build-logs/NAME.log; prints CTest's summary, and on a
# failure each failed test's output as well.
suite() {
  local name=$1 log=$STEPS_LOGS/$1.log status=0
  shift
  mkdir -p "$STEPS_LOGS"
  ctest "$@" --output-on-failure --no-label-summary >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    # A failed test's line ("***Failed", "***Timeout", "***Exception", "Not Run") and its output, up to the next
    # test's start or result, or to the summary, which follows the last test and is printed below.
    awk '/^ *Start +[0-9]+: / || /^[0-9]+% tests passed/ { show = 0 }
         /^ *[0-9]+\/[0-9]+ Test +#/ { show = /\*\*\*|Not Run/ } show' "$log"
  fi
  sed -n '/^[0-9]*% tests passed/,$p' "$log"
  [ "$status" -eq 0 ] || { echo "(all of its output: $log)"; exit 1; }
}
