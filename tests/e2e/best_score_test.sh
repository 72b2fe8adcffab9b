#!/usr/bin/env bash
# The best score kept by the real game on Xorg with [game] best = on, one scenario a run:
#   kept       a first game that scores shows "New best: N" under the message and leaves N in the
#              file; a lower second game shows "Best: N" and leaves the file as it was
#   full       the state folder on a full tmpfs: a game's end tells one line, shows this run's best
#              and leaves no file behind; the game plays on
#   read-only  the state folder on a read-only tmpfs: the same
# The file is kept under the test's own XDG_STATE_HOME. Each label is checked pixel for pixel
# against the game-over screen that best_label_picture (tests/e2e) draws offscreen.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/whole_game.sh"

scenario=${1:?scenario: kept, full or read-only}
LABEL_PICTURE=${2:?the best_label_picture program}
[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"

mkdir -p "$XDG_CONFIG_HOME/quenvel2"
printf '[game]\nbest = on\n' >"$XDG_CONFIG_HOME/quenvel2/settings.ini"
export XDG_STATE_HOME=$RUN/state
BEST_FILE=$XDG_STATE_HOME/quenvel2/best-score

# The label's strip on screen, scene 192..448 by 176..192, in a 640x480 window.
readonly LABEL_CROP=256x16+192+288

# label_shows BEST new|best: the last screenshot's label strip is the one the game's own build
# draws for it, to within a few pixels of another GL's rounding.
label_shows() {
  local want=$RUN/label-$1-$2.png
  if [[ ! -f $want ]]; then
    "$LABEL_PICTURE" "$RUN/screen-$1-$2.png" "$1" "$2" || fail "best_label_picture failed"
    convert "$RUN/screen-$1-$2.png" -crop "$LABEL_CROP" +repage "$want"
  fi
  convert -size 640x480 -depth 8 "rgb:$SHOT" -crop "$LABEL_CROP" +repage "$RUN/label-shown.png" ||
    return 1
  local differing
  differing=$(compare -metric AE -fuzz 10% "$RUN/label-shown.png" "$want" null: 2>&1) || true
  [[ $differing =~ ^[0-9]+$ ]] && ((differing <= 4))
}

game_over_with_label() {
  game_over_is_shown && label_shows "$1" "$2"
}

# What the state folder holds beside the file and its lock.
left_in_folder() {
  ls -A "${BEST_FILE%/*}" 2>/dev/null | grep -vx -e best-score -e best-score.lock || true
}

stderr_is() {
  [[ $(cat "$RUN/game.err") == "$1" ]]
}

# A game that ends at once with Escape, with a score of 0.
game_ending_at_once() {
  start_play "$1"
  tap_key Escape
}

# The game's end cannot write the file: one line, this run's best shown from memory, nothing left
# in the folder, and the game plays on.
expect_write_refused() {
  start_fullscreen_game "the game with a state folder that $2"
  game_ending_at_once "a game on a state folder that $2"
  wait_until 10 "the game-over screen with 'New best: 0' from memory" game_over_with_label 0 new
  stderr_is "$1" || fail "the game's stderr is not the one line: $(cat "$RUN/game.err")"
  [[ ! -e $BEST_FILE && -z $(left_in_folder) ]] || fail "the folder holds: $(ls -A "${BEST_FILE%/*}")"
  tap_key Escape
  wait_until 10 "the title after the game over" title_is_shown
  game_ending_at_once "a second game"
  wait_until 10 "the second game's end" game_over_with_label 0 best
  tap_key Escape
  wait_until 10 "the title" title_is_shown
  quit_from_title 1024 768
}

start_x_server xorg
case $scenario in
  kept)
    start_fullscreen_game "the game keeping its best score"
    start_play "the first game"
    drop_until_score
    tap_key Escape
    wait_until 10 "the best score's file" test -s "$BEST_FILE"
    best=$(cat "$BEST_FILE")
    [[ $(od -An -c "$BEST_FILE" | tr -d ' ') == "${best}\\n" && $best -gt 0 ]] ||
      fail "the file holds '$(od -An -c "$BEST_FILE")', not a score and a newline"
    wait_until 10 "'New best: $best' under the message" game_over_with_label "$best" new
    tap_key Escape
    wait_until 10 "the title after the first game" title_is_shown
    game_ending_at_once "the second game, lower"
    wait_until 10 "'Best: $best' under the message" game_over_with_label "$best" best
    [[ $(cat "$BEST_FILE") == "$best" ]] || fail "the lower game changed the file"
    [[ -z $(left_in_folder) ]] || fail "the folder holds: $(left_in_folder)"
    [[ ! -s $RUN/game.err ]] || fail "the game told: $(cat "$RUN/game.err")"
    tap_key Escape
    wait_until 10 "the title after the second game" title_is_shown
    quit_from_title 1024 768
    ;;

  full)
    small_tmpfs "$XDG_STATE_HOME" full
    expect_write_refused "$BEST_FILE: cannot be written: No space left on device; the best score stays as it was" "is full"
    ;;

  read-only)
    small_tmpfs "$XDG_STATE_HOME" read-only
    expect_write_refused "$BEST_FILE: cannot be written, as its lock cannot be had: Read-only file system; the best score stays as it was" "is read-only"
    ;;

  *)
    fail "unknown scenario '$scenario'"
    ;;
esac
echo "PASS"
