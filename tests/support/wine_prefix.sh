#!/usr/bin/env bash
# wine_prefix.sh create|stop PREFIX -- sets up or tears down the Wine prefix of one test run.
set -euo pipefail
. "$(dirname "$0")/wine_env.sh"
case "$1" in
  create)
    start=$(date +%s)
    wine_prefix_create "$2"
    echo "prefix $2 ready in $(( $(date +%s) - start )) s"
    ;;
  stop) wine_prefix_stop "$2" ;;
  *) echo "usage: $0 create|stop PREFIX" >&2; exit 2 ;;
esac
