#!/usr/bin/env bash
# freetype_source.sh -- fetch_freetype_source, sourced by scripts/setup for its web set: Debian's source package
# of the system's own libfreetype6 (so that the browser's glyphs are the desktop's), fetched with apt and
# unpacked into the cache folder, once. apt runs on a sources list, state and cache of its own there: the
# system's apt configuration is left as it is, and no root is needed.
#   the cache folder    ${XDG_CACHE_HOME:-$HOME/.cache}/quorvane/web
#   the source folder   its freetype-source, a link to the unpacked version, which the build reads
#   QV_DEBIAN_MIRROR    where the archive is, deb.debian.org unless set: its debian/ and debian-security/
# Needs step (scripts/lib/steps.sh).

fetch_freetype_source() {
  local cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvane/web
  local mirror=${QV_DEBIAN_MIRROR:-http://deb.debian.org}
  local package version
  package=$(dpkg-query -W -f='${source:Package}' libfreetype6)
  version=$(dpkg-query -W -f='${source:Version}' libfreetype6)
  # One folder a version: a system whose libfreetype6 was upgraded fetches again.
  local unpacked=$cache/src/${package}_${version#*:}
  local link=$cache/freetype-source
  if [ -d "$unpacked" ] && [ "$(readlink "$link" 2>/dev/null)" = "$unpacked" ]; then
    echo "setup: FreeType's source ($package $version) for the browser build: $link"
    return 0
  fi

  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  if [ -z "$codename" ]; then
    echo "setup: /etc/os-release names no release (VERSION_CODENAME), whose FreeType source the browser build takes" >&2
    exit 1
  fi
  local apt_dir=$cache/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/none" "$cache/src"
  local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  cat >"$apt_dir/sources.list" <<EOF
deb-src [signed-by=$keyring] $mirror/debian $codename main
deb-src [signed-by=$keyring] $mirror/debian $codename-updates main
deb-src [signed-by=$keyring] $mirror/debian-security $codename-security main
EOF
  # Every folder apt writes or reads its sources and pins from is the cache's; the rest of the system's
  # configuration (a proxy, say) still holds. Run by root, apt would hand the download to its _apt user, who
  # may not write into a home folder: the files are root's own anyway.
  local apt=(apt-get -q
    -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/none"
    -o "Dir::Etc::Preferences=$apt_dir/none/preferences" -o "Dir::Etc::PreferencesParts=$apt_dir/none"
    -o "Dir::State=$apt_dir" -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=true")
  [ "$(id -u)" -eq 0 ] && apt+=(-o APT::Sandbox::User=root)

  echo "setup: reading the source lists of $codename from $mirror"
  step freetype-lists "${apt[@]}" update
  echo "setup: fetching FreeType's source package, $package $version"
  local work
  work=$(mktemp -d "$cache/src/fetch-XXXXXX")
  if ! (cd "$work" && "${apt[@]}" source --download-only "$package=$version") >"$STEPS_LOGS/freetype-fetch.log" 2>&1; then
    rm -rf "$work"
    echo "FAILED: freetype-fetch: $package $version, the system's libfreetype6, is not in $codename, its updates or its security suite at $mirror (an upgrade of libfreetype6 may bring a version that is); all of apt's output is in $STEPS_LOGS/freetype-fetch.log:" >&2
    tail -n 20 "$STEPS_LOGS/freetype-fetch.log" >&2
    exit 1
  fi
  # Unpacked (Debian's patches applied) beside its final name, then moved there: a folder under that name is
  # always whole.
  step freetype-unpack dpkg-source -x "$work/${package}_${version#*:}.dsc" "$work/unpacked"
  rm -rf "$unpacked"
  mv "$work/unpacked" "$unpacked"
  ln -sfn "$unpacked" "$link"
  rm -rf "$work"
  # Earlier versions' folders are of no use any more.
  local old
  for old in "$cache/src/${package}_"*; do
    [ "$old" = "$unpacked" ] || rm -rf "$old"
  done
  echo "setup: FreeType's source ($package $version) for the browser build: $link"
}
