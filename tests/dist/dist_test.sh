#!/usr/bin/env bash
# The release packages of `make dist`, checked as a player would get them: dist_test.sh DIST VERSION
# CASE with CASE deb (unpacked into a throw-away root), lintian (the Debian package's lint),
# windows_zip or web_zip. Skips when the package is not there.
set -euo pipefail
dist=$1
version=$2
case_name=$3
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quenvel2-dist.XXXXXX")
trap 'rm -rf "$work"' EXIT
source "$source_dir/tests/lib/metainfo_check.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

skip() {
  echo "SKIP: $*"
  exit 77
}

deb=$dist/quenvel2_${version}_amd64.deb
zip=$dist/quenvel2-$version-windows-x64.zip
web_zip=$dist/quenvel2-$version-web.zip

case $case_name in
  deb)
    [[ -f $deb ]] || skip "no $deb; make dist makes it"
    [[ $(dpkg-deb -f "$deb" Package) == quenvel2 ]] || fail "the package is not named quenvel2"
    [[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package's version is not $version"
    [[ $(dpkg-deb -f "$deb" Architecture) == amd64 ]] || fail "the package is not for amd64"
    # The libraries the game links, found by dpkg-shlibdeps, and what it opens by name.
    depends=$(dpkg-deb -f "$deb" Depends)
    for package in libsdl2-2.0-0 libsdl2-image-2.0-0 libfreetype6 libfontconfig1 libc6 \
      fonts-liberation2 libgl1; do
      grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
    done
    dpkg -x "$deb" "$work/root"
    root=$work/root/usr
    [[ $("$root/games/quenvel2" --version) == "quenvel2 $version" ]] || fail "the packaged game is not version $version"
    for file in share/applications/io.github.quenvel2.quenvel2.desktop \
      share/metainfo/io.github.quenvel2.quenvel2.metainfo.xml \
      share/icons/hicolor/48x48/apps/quenvel2.png share/icons/hicolor/128x128/apps/quenvel2.png \
      share/icons/hicolor/scalable/apps/quenvel2.svg share/doc/quenvel2/copyright \
      share/doc/quenvel2/changelog.gz share/man/man6/quenvel2.6.gz; do
      [[ -s $root/$file ]] || fail "the package lacks /usr/$file"
    done
    # Debian puts games in /usr/games, which not every desktop session has on its path: the entry
    # names the game by its installed path, and desktop-file-validate takes it.
    entry=$root/share/applications/io.github.quenvel2.quenvel2.desktop
    grep -qx "Exec=/usr/games/quenvel2" "$entry" || fail "the desktop entry says $(grep '^Exec=' "$entry")"
    [[ -x $root/games/quenvel2 ]] || fail "the package has no /usr/games/quenvel2"
    desktop-file-validate "$entry" || fail "desktop-file-validate refused the packaged entry"
    metainfo_check "$root/share/metainfo/io.github.quenvel2.quenvel2.metainfo.xml" || exit 1
    ;;
  lintian)
    [[ -f $deb ]] || skip "no $deb; make dist makes it"
    command -v lintian >/dev/null || skip "lintian is missing"
    lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || fail "lintian found errors:"$'\n'"$(cat "$work/lintian.txt")"
    # What man and groff say of the manual page is only a warning to lintian, and a fault to us.
    ! grep -E ': (manpage-|groff-message)' "$work/lintian.txt" || fail "lintian finds fault with the manual page"
    cat "$work/lintian.txt"
    ;;
  windows_zip)
    [[ -f $zip ]] || skip "no $zip; make dist makes it"
    top=quenvel2-$version-windows-x64
    listed=$(unzip -Z1 "$zip" | sort)
    expected=$(printf '%s\n' "$top/HOW-TO-PLAY.txt" "$top/LICENSE.txt" "$top/quenvel2.exe" | sort)
    [[ $listed == "$expected" ]] || fail "the zip holds"$'\n'"$listed"
    unzip -q "$zip" -d "$work"
    grep -q $'\r$' "$work/$top/HOW-TO-PLAY.txt" || fail "HOW-TO-PLAY.txt has no Windows line ends"
    grep -q "Escape" "$work/$top/HOW-TO-PLAY.txt" || fail "HOW-TO-PLAY.txt names no keys"
    grep -q "The game-over screen holds for 10 seconds" "$work/$top/HOW-TO-PLAY.txt" ||
      fail "HOW-TO-PLAY.txt does not say how the game-over screen is left"
    grep -q "MIT License" "$work/$top/LICENSE.txt" || fail "LICENSE.txt is not the MIT licence"
    [[ $(file -b "$work/$top/quenvel2.exe") == "PE32+ executable (GUI) x86-64"* ]] ||
      fail "quenvel2.exe is $(file -b "$work/$top/quenvel2.exe")"
    # The stripped program keeps its icon and version block and needs no library beside it.
    GAME_EXE=$work/$top/quenvel2.exe bash "$source_dir/tests/windows/icon_resource_test.sh" \
      "$source_dir/resources/quenvel2.ico" "$version" || fail "the zipped program lost its identity"
    ;;
  web_zip)
    # The browser game's three files at the top, as a static host serves them: those of the web
    # build that the web tests play, when it is there.
    [[ -f $web_zip ]] || skip "no $web_zip; make dist makes it"
    listed=$(unzip -Z1 "$web_zip" | sort)
    [[ $listed == $'index.html\nquenvel2.js\nquenvel2.wasm' ]] || fail "the zip holds"$'\n'"$listed"
    unzip -q "$web_zip" -d "$work"
    [[ $(head -c 4 "$work/quenvel2.wasm" | od -An -c | tr -d ' ') == '\0asm' ]] ||
      fail "quenvel2.wasm is no WebAssembly module"
    grep -q '<canvas id="game"' "$work/index.html" || fail "index.html has no game canvas"
    grep -q 'src="quenvel2.js"' "$work/index.html" || fail "index.html does not load quenvel2.js"
    if [[ -d ${WEB_BUILD:-} ]]; then
      for file in index.html quenvel2.js quenvel2.wasm; do
        cmp -s "$work/$file" "$WEB_BUILD/$file" || fail "$file differs from the web build's"
      done
    fi
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "PASS"
