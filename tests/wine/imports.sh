#!/usr/bin/env bash
# imports.sh -- the Windows executable needs only DLLs that ship with every Windows: no compiler runtime DLLs.
set -euo pipefail
objdump=$1
exe=$2
allowed="gdi32.dll kernel32.dll msimg32.dll msvcrt.dll user32.dll winmm.dll"

dlls=$("$objdump" -p "$exe" | awk '/DLL Name:/{print tolower($3)}' | sort -u)
[ -n "$dlls" ] || { echo "no import table read from $exe"; exit 1; }
echo "imports: $(echo $dlls)"
status=0
for d in $dlls; do
  case " $allowed " in
    *" $d "*) ;;
    *) echo "not shipped with Windows: $d"; status=1 ;;
  esac
done
exit $status
