#!/usr/bin/env bash
# What `cmake --install` puts under a prefix, checked in a throw-away one: install_test.sh BUILD CASE
# with CASE files, manual, desktop_entry or metainfo. Needs desktop-file-validate, appstreamcli and
# man.
set -euo pipefail
build=$1
case_name=$2
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
root=$(mktemp -d "${TMPDIR:-/tmp}/quenvel2-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
source "$source_dir/tests/lib/metainfo_check.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in desktop-file-validate appstreamcli identify man groff; do
  command -v "$tool" >/dev/null || {
    echo "SKIP: $tool is missing"
    exit 77
  }
done

log=$(cmake --install "$build" --prefix "$root" 2>&1) || fail "cmake --install failed: $log"

# The one desktop entry and the one metainfo file, found by their folders.
desktop_entries=("$root"/share/applications/*.desktop)
metainfos=("$root"/share/metainfo/*.metainfo.xml)
[[ ${#desktop_entries[@]} -eq 1 && -f ${desktop_entries[0]} ]] || fail "not one desktop entry"
[[ ${#metainfos[@]} -eq 1 && -f ${metainfos[0]} ]] || fail "not one metainfo file"
desktop_entry=${desktop_entries[0]}
metainfo=${metainfos[0]}

entry_value() { sed -n "s/^$1=//p" "$desktop_entry"; }

# The value of the metainfo's first element of this name.
metainfo_value() { sed -n "s:.*<$1[^>]*>\([^<]*\)</$1>.*:\1:p" "$metainfo" | head -1; }

case $case_name in
  files)
    version=$("$root/bin/quenvel2" --version) || fail "the installed game does not answer --version"
    [[ $version == "quenvel2 "* ]] || fail "the installed game says '$version'"
    for size in 48 128; do
      icon=$root/share/icons/hicolor/${size}x$size/apps/quenvel2.png
      [[ $(identify -format '%wx%h' "$icon") == "${size}x$size" ]] || fail "$icon is not $size by $size"
    done
    grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/quenvel2.svg" || fail "no scalable icon"
    for file in copyright changelog.gz; do
      [[ -s $root/share/doc/quenvel2/$file ]] || fail "no $file in share/doc/quenvel2"
    done
    # Nothing else: a new file under the prefix is checked here first.
    zcat "$root/share/man/man6/quenvel2.6.gz" | grep -q '^\.SH "EXIT STATUS"' || fail "no manual page"
    zcat "$root/share/man/man6/quenvel2.6.gz" | grep -q '^The game-over screen holds for 10 seconds' ||
      fail "the manual page does not say how the game-over screen is left"
    expected=$(printf '%s\n' bin/quenvel2 share/doc/quenvel2/changelog.gz share/doc/quenvel2/copyright \
      share/man/man6/quenvel2.6.gz \
      "share/applications/${desktop_entry##*/}" share/icons/hicolor/128x128/apps/quenvel2.png \
      share/icons/hicolor/48x48/apps/quenvel2.png share/icons/hicolor/scalable/apps/quenvel2.svg \
      "share/metainfo/${metainfo##*/}" | sort)
    actual=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
    [[ $actual == "$expected" ]] || fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"
    ;;
  manual)
    manual=$root/share/man/man6/quenvel2.6.gz
    # groff names every macro, escape or line it cannot take with -ww.
    warnings=$(zcat "$manual" | groff -man -Tutf8 -ww -z 2>&1) || fail "groff failed: $warnings"
    [[ -z $warnings ]] || fail "groff warns of the manual page:"$'\n'"$warnings"
    # On an 80-column terminal nothing runs off the edge, such as a long line of the example.
    page=$(MANWIDTH=80 man -l "$manual" 2>&1) || fail "man cannot show the manual page: $page"
    wide=$(awk 'length > 80' <<<"$page")
    [[ -z $wide ]] || fail "the manual page is wider than 80 columns:"$'\n'"$wide"
    for section in OPTIONS KEYS GAMEPADS SETTINGS "KEY NAMES" "EXIT STATUS" ENVIRONMENT FILES; do
      grep -qx "\( \{3\}\)\?$section" <<<"$page" || fail "the manual page has no $section"
    done
    # Each option of the command line has its entry.
    for option in --settings --window --fullscreen --list-keys --help --version; do
      grep -qE "^ {7}$option( |$)" <<<"$page" || fail "the manual page does not describe $option"
    done
    # The page lists the key names that --list-keys prints, in its order.
    written=$(zcat "$manual" | sed -n '/^prints them:$/,/^F11 is among/p' |
      sed -e '/^prints them:$/d' -e '/^\.PP$/d' -e '/^F11 is among/d' | tr '\n' ' ' |
      sed -e 's/\\ / /g' -e 's/\\-/-/g' -e 's/\. *$//' -e 's/, /\n/g')
    listed=$("$root/bin/quenvel2" --list-keys) || fail "--list-keys failed"
    [[ $written == "$listed" ]] || fail "the manual page's key names are not those of --list-keys:"$'\n'"$(diff <(echo "$written") <(echo "$listed"))"
    ;;
  desktop_entry)
    desktop-file-validate "$desktop_entry" || fail "desktop-file-validate refused the entry"
    [[ $(entry_value Name) == Quenvel2 ]] || fail "Name is '$(entry_value Name)'"
    # A desktop session's path need not hold the prefix's bin: the entry names the program by its
    # installed path.
    [[ $(entry_value Exec) == "$root/bin/quenvel2" ]] || fail "Exec is '$(entry_value Exec)'"
    [[ -x $(entry_value Exec) ]] || fail "Exec names no installed program"
    # SDL names the window's class after the program, which ties the window to this entry.
    [[ $(entry_value StartupWMClass) == quenvel2 ]] || fail "StartupWMClass is '$(entry_value StartupWMClass)'"
    [[ $(entry_value Categories) == "Game;BlocksGame;" ]] || fail "Categories is '$(entry_value Categories)'"
    icon=$(entry_value Icon)
    [[ -f $root/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "Icon '$icon' names no installed icon"
    ;;
  metainfo)
    metainfo_check "$metainfo" || exit 1
    id=$(metainfo_value id)
    [[ ${metainfo##*/} == "$id.metainfo.xml" ]] || fail "the metainfo file is not named by its id '$id'"
    [[ $(metainfo_value launchable) == "${desktop_entry##*/}" ]] || fail "the launchable is not the desktop entry"
    version=$("$root/bin/quenvel2" --version)
    grep -q "<release version=\"${version#quenvel2 }\"" "$metainfo" || fail "no release of version ${version#quenvel2 }"
    grep -q "<p>" "$metainfo" || fail "no description"
    # The screenshots are the README's pictures.
    shots=$(sed -n 's:.*<image>.*/\([^/<]*\)</image>.*:\1:p' "$metainfo")
    [[ $(wc -l <<<"$shots") -eq 3 ]] || fail "$(wc -l <<<"$shots") screenshots instead of 3"
    for shot in $shots; do
      grep -q "(docs/$shot)" "$source_dir/README.md" || fail "screenshot $shot is not one of the README's"
    done
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "PASS"
