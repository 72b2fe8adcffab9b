#!/usr/bin/env bash
# The Windows program carries the game's icon in the sizes 16, 32, 48 and 256 and a version block
# of the build's version, and stays one file that needs only the system's libraries:
# icon_resource_test.sh ICON VERSION, with GAME_EXE in the environment.
set -euo pipefail
icon=${1:?the icon file of the game}
version=${2:?the version of the game}
work=$(mktemp -d "${TMPDIR:-/tmp}/quenvel2-icon.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[[ -f ${GAME_EXE:-} ]] || {
  echo "SKIP: no Windows build at ${GAME_EXE:-}"
  exit 77
}
for tool in wrestool icotool x86_64-w64-mingw32-objdump; do
  command -v "$tool" >/dev/null || {
    echo "SKIP: $tool is missing"
    exit 77
  }
done

# The sizes and depths of an icon file, one a line.
icon_sizes() { icotool -l "$1" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1x\2 \3/p'; }

wrestool -x --type=group_icon "$GAME_EXE" >"$work/carried.ico" || fail "the program carries no icon"
carried=$(icon_sizes "$work/carried.ico")
[[ $carried == "$(icon_sizes "$icon")" ]] || fail "the program's icon has the sizes"$'\n'"$carried"
for size in 16x16 32x32 48x48 256x256; do
  grep -qx "$size 32" <<<"$carried" || fail "the program's icon has no $size at 32 bits"
done

wrestool -x --raw --type=version "$GAME_EXE" >"$work/version.bin" || fail "the program carries no version block"
strings -el "$work/version.bin" >"$work/version.txt"
# The value that follows a name in the block's strings.
version_value() { grep -A1 -x "$1" "$work/version.txt" | sed -n 2p; }
for name in ProductVersion FileVersion; do
  [[ $(version_value "$name") == "$version" ]] || fail "$name is '$(version_value "$name")', not $version"
done
[[ $(version_value ProductName) == Quenvel2 ]] || fail "ProductName is '$(version_value ProductName)'"
[[ $(version_value FileDescription) == Quenvel2* ]] || fail "FileDescription is '$(version_value FileDescription)'"

imports=$(x86_64-w64-mingw32-objdump -p "$GAME_EXE" | sed -n 's/^\tDLL Name: //p' | tr '[:upper:]' '[:lower:]')
for library in $imports; do
  case $library in
    kernel32.dll | user32.dll | gdi32.dll | shell32.dll | opengl32.dll | glu32.dll | ole32.dll | oleaut32.dll | winmm.dll | msvcrt.dll) ;;
    *) fail "the program needs $library besides the system's libraries" ;;
  esac
done
echo "PASS"
