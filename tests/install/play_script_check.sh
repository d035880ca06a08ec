#!/usr/bin/env bash
# play_script_check.sh WORK -- scripts/play as newcomers start it, in a copy of the script beside stand-ins for
# scripts/setup, cmake and the game, which record what they are asked and by whom. Checked: `sh scripts/play`
# and a symlink to it work; a configure that failed or left a cache without build files is run again, keeping
# the cache's settings; a build/ the user cannot write in is named with what to do, before anything is built;
# under sudo the build and the game belong to the user who asked. The play preset it configures with is read by
# the real cmake.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(realpath -m "$1")
rm -rf "$work"
mkdir -p "$work/checkout/scripts/lib" "$work/bin" "$work/links"
cp "$here/../../scripts/play" "$work/checkout/scripts/play"
cp "$here/../../scripts/lib/jobs.sh" "$work/checkout/scripts/lib/"
cp "$here/../../CMakePresets.json" "$work/checkout/"
cat >"$work/checkout/scripts/setup" <<'STAND_IN'
#!/bin/sh
echo "setup $*" >>"$RECORD"
STAND_IN
# cmake: a configure writes the cache (and, unless told to fail, the build files); a build writes the game.
cat >"$work/bin/cmake" <<'STAND_IN'
#!/bin/sh
echo "cmake $* (uid $(id -u))" >>"$RECORD"
if [ "$1" = --build ]; then
  printf '#!/bin/sh\necho "game $* (uid $(id -u))" >>"$RECORD"\n' >build/quorvane
  chmod +x build/quorvane
  exit 0
fi
echo "# cache" >build/CMakeCache.txt
[ -z "$CONFIGURE_FAILS" ] || { echo "CMake Error: planted"; exit 1; }
: >build/build.ninja
STAND_IN
chmod +x "$work/checkout/scripts/"* "$work/bin/cmake"
ln -s "$work/checkout/scripts/play" "$work/links/play"
record=$work/record
touch "$record"
chmod -R a+rwX "$work"

. "$here/../lib/checks.sh"
# run NAME [AS...] -- COMMAND...: status, output and record of one start in $work/NAME.{status,out,record}.
run() {
  local name=$1 status=0 as=()
  shift
  while [ "$1" != -- ]; do as+=("$1"); shift; done
  shift
  : >"$record"
  "${as[@]}" env PATH="$work/bin:/usr/bin:/bin" RECORD="$record" CONFIGURE_FAILS="${CONFIGURE_FAILS:-}" \
    "$@" >"$work/$name.out" 2>&1 || status=$?
  echo "$status" >"$work/$name.status"
  cp "$record" "$work/$name.record"
  echo "== $name: status $status"
  cat "$work/$name.out"
}
status_of() { cat "$work/$1.status"; }
fresh() { rm -rf "$work/checkout/build"; }
configures() { grep '^cmake ' "$work/$1.record" | grep -v -- '--build'; }

# sh is not bash (dash on Debian), which knows no pipefail; the script hands itself to bash.
fresh
QV_JOBS=3 run sh -- sh "$work/checkout/scripts/play" --window 800x600
[ "$(status_of sh)" -eq 0 ] || fail "sh scripts/play failed"
grep -q '^setup play' "$work/sh.record" || fail "sh scripts/play did not set up"
configure=$(configures sh) || fail "a fresh build was not configured"
grep -q -- '--preset play' <<<"$configure" || fail "a fresh build was not configured with the play preset: $configure"
grep -q '^game --window 800x600' "$work/sh.record" || fail "the game did not start with the options given"
grep -q -- '^cmake --build build -j 3 ' "$work/sh.record" || fail "the build does not take QV_JOBS's number of jobs"

# A link elsewhere finds the checkout the script lives in.
run link -- "$work/links/play"
[ "$(status_of link)" -eq 0 ] && grep -q '^setup play' "$work/link.record" || fail "a link to scripts/play failed"
! configures link || fail "a configured build was configured again"

# A configure that fails leaves its cache; the next start configures again, with the settings the cache holds.
fresh
CONFIGURE_FAILS=1 run configure-fails -- "$work/checkout/scripts/play"
[ "$(status_of configure-fails)" -ne 0 ] || fail "a failed configure went unnoticed"
grep -q 'CMake Error: planted' "$work/configure-fails.out" || fail "the failed configure's output is not shown"
! grep -q '^game' "$work/configure-fails.record" || fail "the game started after a failed configure"
run after-failure -- "$work/checkout/scripts/play"
[ "$(status_of after-failure)" -eq 0 ] || fail "scripts/play stays broken after a failed configure"
configure=$(configures after-failure) || fail "the build was not configured again"
! grep -q -- '-DQV_TESTS\|--preset' <<<"$configure" || fail "configuring again overrode the cache's settings: $configure"

# A build/ of another owner: one line that says what to do, and nothing run.
fresh
mkdir -p "$work/checkout/build"
if [ "$(id -u)" -eq 0 ]; then
  chmod 0755 "$work/checkout/build"
  as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod 0555 "$work/checkout/build"
  as_other=()
fi
run not-writable "${as_other[@]}" -- "$work/checkout/scripts/play"
chmod 0777 "$work/checkout/build"
[ "$(status_of not-writable)" -ne 0 ] || fail "an unwritable build/ went unnoticed"
[ "$(wc -l <"$work/not-writable.out")" -eq 1 ] || fail "an unwritable build/ should be told in one line"
grep -q 'rm -rf .*/build' "$work/not-writable.out" || fail "the line does not say how to mend it"
! grep -q cmake "$work/not-writable.record" || fail "cmake ran in an unwritable build/"

# Under sudo (root, with SUDO_* naming the user who owns the checkout), the build and the game are that user's.
if [ "$(id -u)" -eq 0 ]; then
  fresh
  chown -R 65534:65534 "$work/checkout"
  run sudo -- env SUDO_UID=65534 SUDO_GID=65534 SUDO_USER=nobody "$work/checkout/scripts/play"
  [ "$(status_of sudo)" -eq 0 ] || fail "scripts/play under sudo failed"
  grep -q '^setup play.*' "$work/sudo.record" || fail "scripts/play under sudo did not set up"
  ! grep -E '^(cmake|game) .*\(uid 0\)' "$work/sudo.record" || fail "under sudo, root built or played"
  [ "$(stat -c %u "$work/checkout/build")" = 65534 ] || fail "under sudo, build/ belongs to root"
else
  echo "(not root: the sudo case is not checked)"
fi
# The play preset, configured by the real cmake in a copy of the checkout's presets beside a project that
# only declares the options: build/, for the game alone.
mkdir -p "$work/preset"
cp "$work/checkout/CMakePresets.json" "$work/preset/"
cat >"$work/preset/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(preset_check NONE)
option(QV_TESTS "" ON)
option(QV_BENCH "" ON)
PROJECT
(cd "$work/preset" && cmake --preset play >"$work/preset.out" 2>&1) || { cat "$work/preset.out"; fail "the play preset does not configure"; }
cache=$work/preset/build/CMakeCache.txt
for setting in QV_TESTS=OFF QV_BENCH=OFF CMAKE_BUILD_TYPE=RelWithDebInfo CMAKE_GENERATOR=Ninja; do
  grep -qx -- "${setting%%=*}:[A-Z]*=${setting#*=}" "$cache" ||
    fail "the play preset does not set $setting: $(grep -- "^${setting%%=*}:" "$cache")"
done
echo "scripts/play: started by sh and through a link, a failed configure mended, an unwritable build/ named, sudo's build the user's"
