# checks.sh -- how the test scripts report what failed; sourced, never run. Two helpers for the two ways a check
# can fail: one that stops the test there, one that counts and lets the run go on to its other checks.

# fail TEXT: the test stops here, with status 1, saying what failed.
fail() {
  echo "FAIL: $*"
  exit 1
}

# flag TEXT: a failure counted while the run goes on; checks_end ends the test with status 1 when any was flagged.
checks_flagged=0
flag() {
  echo "FAIL: $*"
  checks_flagged=$((checks_flagged + 1))
}
checks_end() {
  [ "$checks_flagged" -eq 0 ] || { echo "$checks_flagged failed"; exit 1; }
}
