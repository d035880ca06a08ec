#!/usr/bin/env bash
# setup_check.sh WORK -- scripts/setup as a user who is not root sees it, on a PATH of stand-ins: apt-get,
# localedef and sudo record what they are asked (the sudo stand-in resets the environment as sudo does), and
# dpkg-query and locale report nothing installed. Checked: the play set asks for none of the tests' packages;
# apt runs noninteractive through sudo; without sudo one line says what to do and the status is an error; apt's
# output stays in its step's log, which is named with its end when apt fails; the logs are removed when all went
# well. The web set fetches FreeType's source without root and on apt folders of its own in the cache folder
# (apt-get and dpkg-source stand-ins make the files they would), once.
set -euo pipefail
# The cases set these themselves (scripts/test exports its own cache folder).
unset XDG_CACHE_HOME QV_DEBIAN_MIRROR
here=$(cd "$(dirname "$0")" && pwd)
work=$(realpath -m "$1")
rm -rf "$work"
mkdir -p "$work/bin" "$work/tmp" "$work/home" "$work/checkout/scripts/lib" "$work/checkout/dist"
cp "$here/../../scripts/setup" "$work/checkout/scripts/"
cp "$here/../../scripts/lib/steps.sh" "$here/../../scripts/lib/freetype_source.sh" "$work/checkout/scripts/lib/"
cp "$here/../../dist/runtime-packages" "$work/checkout/dist/"

# The real tools the script uses, and the stand-ins.
for tool in bash env id grep tail rm mkdir mktemp cat true readlink ln mv touch; do ln -s "$(type -P "$tool")" "$work/bin/$tool"; done
# Nothing is installed, but the system's libfreetype6 (its source package and version).
cat >"$work/bin/dpkg-query" <<'STAND_IN'
#!/bin/sh
case "$*" in
  *'${source:Package}'*libfreetype6) printf freetype ;;
  *'${source:Version}'*libfreetype6) printf 2.12.1+dfsg-5+deb12u4 ;;
  *) exit 1 ;;
esac
STAND_IN
printf '#!/bin/sh\necho C\necho POSIX\n' >"$work/bin/locale"
cat >"$work/bin/apt-get" <<'STAND_IN'
#!/bin/sh
echo "DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-unset} apt-get $*" >>"$RECORD"
echo "Unpacking something (1.0) ..."
[ -z "$APT_FAILS" ] || { echo "E: Unable to locate package"; exit 100; }
# apt-get source: the source package's description, in the current folder.
case "$*" in *" source --download-only freetype="*) touch "freetype_${*##*freetype=}.dsc" ;; esac
STAND_IN
cat >"$work/bin/dpkg-source" <<'STAND_IN'
#!/bin/sh
echo "dpkg-source $*" >>"$RECORD"
[ "$1" = -x ] && [ -f "$2" ] && mkdir "$3" && touch "$3/CMakeLists.txt"
STAND_IN
printf '#!/bin/sh\necho "localedef $*" >>"$RECORD"\n' >"$work/bin/localedef"
# sudo keeps PATH (its secure_path) and drops the rest of the environment. With SUDO_ASKS set it wants a
# password: -n (never ask) fails, and a prompt is recorded.
cat >"$work/sudo" <<'STAND_IN'
#!/bin/sh
if [ "$1" = -n ]; then
  shift
  [ -z "$SUDO_ASKS" ] || { echo "sudo: a password is required" >&2; exit 1; }
fi
[ -z "$SUDO_ASKS" ] || echo "sudo prompted for a password" >>"$RECORD"
exec env -i PATH="$PATH" RECORD="$RECORD" APT_FAILS="$APT_FAILS" "$@"
STAND_IN
# id -nG answers the groups the case gives; the rest is the real id.
rm "$work/bin/id"
printf '#!/bin/sh\n[ "$1" = -nG ] && { echo "$USER_GROUPS"; exit 0; }\nexec %s "$@"\n' "$(type -P id)" >"$work/bin/id"
chmod +x "$work"/bin/{dpkg-query,dpkg-source,locale,apt-get,localedef,id} "$work/sudo"

# As an ordinary user: when run as root, as nobody, who must then be able to write in the work folder (its own
# files only: the links lead to the system's tools).
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  find "$work" ! -type l -exec chmod a+rwX {} +
fi

. "$here/../lib/checks.sh"
# run NAME SUDO(yes|no) APT_FAILS(""|1) SET: the script's status, stdout and stderr in $work/NAME.{status,out,err}.
# SUDO_ASKS and USER_GROUPS, when set, are the stand-ins' (a sudo that wants a password, the user's groups).
run() {
  local name=$1 sudo=$2 fails=$3 set=$4 status=0
  rm -f "$work/bin/sudo" "$work/record"
  [ "$sudo" = yes ] && ln -s "$work/sudo" "$work/bin/sudo"
  touch "$work/record"
  [ ${#as_user[@]} -eq 0 ] || chmod a+rw "$work/record"
  "${as_user[@]}" "$work/bin/env" -i PATH="$work/bin" TMPDIR="$work/tmp" RECORD="$work/record" APT_FAILS="$fails" \
    HOME="$work/home" ${XDG_CACHE_HOME:+XDG_CACHE_HOME="$XDG_CACHE_HOME"} ${QV_DEBIAN_MIRROR:+QV_DEBIAN_MIRROR="$QV_DEBIAN_MIRROR"} \
    SUDO_ASKS="${SUDO_ASKS:-}" USER_GROUPS="${USER_GROUPS:-nogroup}" "$work/bin/bash" "$work/checkout/scripts/setup" "$set" >"$work/$name.out" 2>"$work/$name.err" || status=$?
  echo "$status" >"$work/$name.status"
  cp "$work/record" "$work/$name.record"
  echo "== $name: status $status"
  cat "$work/$name.out" "$work/$name.err"
}

run no-sudo no "" play
[ "$(cat "$work/no-sudo.status")" -ne 0 ] || fail "without root and sudo the script succeeded"
[ "$(wc -l <"$work/no-sudo.err")" -eq 1 ] || fail "without root and sudo it should say one line"
grep -q 'as root, run: apt-get install' "$work/no-sudo.err" || fail "the line does not give the command to run as root"
[ ! -s "$work/no-sudo.record" ] || fail "apt-get was called without root"

# A sudo that wants a password: a member of the sudo group is told before the prompt; anyone else gets the
# line an administrator can run, and no prompt.
SUDO_ASKS=1 USER_GROUPS="nogroup sudo" run asks yes "" play
[ "$(cat "$work/asks.status")" -eq 0 ] || fail "with sudo that asks for a password, setup failed"
grep -q password "$work/asks.out" || fail "the user is not told that sudo will ask for a password"
grep -q 'sudo prompted' "$work/asks.record" || fail "sudo was not asked"
SUDO_ASKS=1 run no-rights yes "" test
[ "$(cat "$work/no-rights.status")" -ne 0 ] || fail "a user without sudo rights got a success"
[ "$(wc -l <"$work/no-rights.err")" -eq 1 ] || fail "a user without sudo rights should be told in one line"
grep -q 'apt-get install -y --no-install-recommends .*libsdl2-dev.*wine.* && localedef -i en_US' \
  "$work/no-rights.err" || fail "the line does not give the administrator's apt and locale commands"
[ ! -s "$work/no-rights.record" ] || fail "sudo was asked for a user without sudo rights: $(cat "$work/no-rights.record")"

run play yes "" play
[ "$(cat "$work/play.status")" -eq 0 ] || fail "scripts/setup play failed"
grep -q '^DEBIAN_FRONTEND=noninteractive apt-get update' "$work/play.record" || fail "apt-get update not noninteractive"
install=$(grep ' apt-get install ' "$work/play.record") || fail "nothing installed"
# Without a terminal's questions: neither debconf's (the front end) nor apt's own (-y).
grep -q '^DEBIAN_FRONTEND=noninteractive apt-get install -y ' <<<"$install" ||
  fail "apt-get install does not run noninteractive: $install"
words=$(tr ' ' '\n' <<<"$install")
for p in libsdl2-dev libfreetype-dev fonts-nanum fonts-nanum-extra; do
  grep -qx -- "$p" <<<"$words" || fail "play lacks $p"
done
# Every package the Debian package depends on or recommends besides its libraries (the first of its alternatives).
while read -r relation first _; do
  [[ $relation == \#* ]] || grep -qx -- "$first" <<<"$words" || fail "play lacks $first, which the package has"
done <"$work/checkout/dist/runtime-packages"
for p in wine wine64 g++-mingw-w64-x86-64 clang lintian googletest libgtest-dev libbenchmark-dev \
  weston xvfb locales; do
  ! grep -qx -- "$p" <<<"$words" || fail "the play set asks for $p"
done
! grep -q localedef "$work/play.record" || fail "the play set generates locales"
! grep -q Unpacking "$work/play.out" "$work/play.err" || fail "apt's output is shown"
[ -z "$(ls -A "$work/tmp")" ] || fail "the log is left after a run that went well: $(ls "$work/tmp")"

run test yes "" test
tr ' ' '\n' <"$work/test.record" | grep -qx wine || fail "the test set does not install wine"
grep -q 'localedef -i ko_KR' "$work/test.record" || fail "the test set does not generate ko_KR.UTF-8"

run web yes "" web
[ "$(cat "$work/web.status")" -eq 0 ] || fail "scripts/setup web failed"
words=$(grep ' apt-get install ' "$work/web.record" | tr ' ' '\n') || fail "the web set installed nothing"
for p in emscripten fonttools chromium dpkg-dev libfreetype-dev; do
  grep -qx -- "$p" <<<"$words" || fail "the web set lacks $p"
done
cache=$work/home/.cache/quorvane/web
# apt for the source: as the user (not through sudo's noninteractive apt), on the cache's own folders only.
fetch=$(grep ' apt-get .* source ' "$work/web.record") || fail "apt-get source was not called"
! grep -q '^DEBIAN_FRONTEND=noninteractive' <<<"$fetch" || fail "the source was fetched as root: $fetch"
for option in "Dir::Etc::SourceList=$cache/apt/sources.list" "Dir::State=$cache/apt" "Dir::Cache=$cache/apt/cache" \
  "source --download-only freetype=2.12.1+dfsg-5+deb12u4"; do
  grep -qF -- "$option" <<<"$fetch" || fail "apt-get source lacks $option: $fetch"
done
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
for suite in "$release" "$release-updates" "$release-security"; do
  grep -Eq "^deb-src .* http://deb\.debian\.org/debian(-security)? $suite main$" "$cache/apt/sources.list" ||
    fail "the sources list lacks $suite: $(cat "$cache/apt/sources.list")"
done
[ -f "$cache/freetype-source/CMakeLists.txt" ] || fail "no unpacked source behind $cache/freetype-source"
grep -qF "$cache/freetype-source" "$work/web.out" || fail "the source folder is not printed"
# Once there, it is not fetched again.
run web-again yes "" web
[ "$(cat "$work/web-again.status")" -eq 0 ] && grep -qF "$cache/freetype-source" "$work/web-again.out" ||
  fail "a second scripts/setup web failed or did not print the folder"
! grep -q ' source \|dpkg-source' "$work/web-again.record" || fail "the source was fetched again"
# Another mirror, and the cache folder where XDG_CACHE_HOME says.
XDG_CACHE_HOME=$work/xdg QV_DEBIAN_MIRROR=http://mirror.invalid run web-mirror yes "" web
grep -q "^deb-src .* http://mirror.invalid/debian-security $release-security main$" "$work/xdg/quorvane/web/apt/sources.list" ||
  fail "QV_DEBIAN_MIRROR and XDG_CACHE_HOME are not followed"

run apt-fails yes 1 play
[ "$(cat "$work/apt-fails.status")" -ne 0 ] || fail "a failing apt-get went unnoticed"
log=$(ls "$work"/tmp/quorvane-setup-*/*.log) || fail "no log kept after a failure"
grep -qF "$log" "$work/apt-fails.err" || fail "the failure does not name its log $log"
grep -q 'E: Unable to locate package' "$work/apt-fails.err" || fail "the failure does not show the log's end"
echo "scripts/setup: the play set without the tests' packages, apt noninteractive through sudo, one line without it; the web set's FreeType source fetched once, as the user, on apt folders of its own"
