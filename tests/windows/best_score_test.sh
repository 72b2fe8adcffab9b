#!/usr/bin/env bash
# The Windows game's best score under Wine, on a private X server, with `[game] best = on` and the
# game in a window: best_score_test.sh SCENARIO READ_BOX_EXE, where
#   kept       a first game ended by Escape shows `New best: 0` under the game-over message and
#              leaves %LOCALAPPDATA%\Quenvel2\best-score.txt holding "0" and a newline, beside its
#              lock file and no temporary file; a second shows `Best: 0` (another label, narrower)
#              and writes nothing; the game started again reads the file and shows `Best: 0`
#   bad-file   the file, a link to a file holding "abc": one box with one line naming the file,
#              then the game plays; its end counts no best score before it, replaces the link by a
#              file holding "0" and a newline and leaves the link's target as it was; then a FIFO
#              in the file's place: its box, and the title
#   no-folder  a file where the folder should be: no box at start; each game's end gives one box
#              with one line naming the file, the game plays on, and the file in the folder's place
#              is as it was
#   full-disk  the folder a full tmpfs: the game's end gives one box with one line telling the
#              disk is full, the game-over screen shows this run's best, and no file but the lock
#              file is left in the folder
# Each game ends by Escape on the title (status 1). READ_BOX_EXE (read_warning_box.exe) prints the
# text of the box. Needs WINE_TEMPLATE, SCRIPTS, GAME_EXE and TOGGLE_EXE in the environment.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../lib/x_session.sh"
source "$here/../lib/wine_session.sh"
source "$here/../lib/wine_game.sh"
scenario=${1:?scenario}
READ_BOX_EXE=${2:?read_warning_box.exe}
skip_unless_built "$GAME_EXE" "$TOGGLE_EXE" "$READ_BOX_EXE"

# The best score's label under the "Congratulations!" message, in scene pixels: left, top, width,
# height.
readonly BEST_LABEL=(192 288 256 16)

# The folder and the file as the game finds them, and the file's name as its problem lines say it.
best_folder() {
  echo "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Quenvel2"
}
best_name() {
  echo "C:\\users\\$(id -un)\\AppData\\Local\\Quenvel2\\best-score.txt"
}

start_with_best() {
  write_settings '[game]' 'best = on' '' '[display]' 'start = window'
  start_wine_game
}

# The label's pixels as a checksum, and how many of them are not white, in LABEL_SUM and LABEL_INK.
read_label() {
  LABEL_SUM=$(convert -size "${SHOT_WIDTH}x$(shot_height)" -depth 8 "rgb:$SHOT" \
    -crop "${BEST_LABEL[2]}x${BEST_LABEL[3]}+${BEST_LABEL[0]}+${BEST_LABEL[1]}" +repage -depth 8 \
    rgb:- | md5sum | cut -d' ' -f1)
  LABEL_INK=$(count_pixels "${BEST_LABEL[@]}" 'r < 200 || g < 200 || b < 200')
}

# game_to_game_over: from the title, a game started and ended by Escape; the game-over screen's
# label is read.
game_to_game_over() {
  wait_until 20 "the title" title_is_shown
  start_play "a game in play"
  tap_key Escape
  wait_until 10 "the game-over screen" game_over_is_shown
  read_label
}

back_to_title_and_out() {
  tap_key Escape
  wait_until 10 "the title after the game over" title_is_shown
  tap_key Escape
  expect_status 1
}

# expect_best_file: the folder holds the file, with "0" and a newline, and its lock file alone.
expect_best_file() {
  [[ $(cat "$(best_folder)/best-score.txt") == 0 && $(wc -c <"$(best_folder)/best-score.txt") -eq 2 ]] ||
    fail "the best score's file holds: $(od -c "$(best_folder)/best-score.txt" | head -n 3)"
  [[ $(ls -A "$(best_folder)" | tr '\n' ' ') == "best-score.lock best-score.txt " ]] ||
    fail "the best score's folder holds: $(ls -A "$(best_folder)")"
}

# expect_one_line_naming_the_file: the box's text is one line naming the best score's file.
expect_one_line_naming_the_file() {
  echo "the box: $BOX_TEXT"
  [[ $BOX_TEXT != *$'\n'* && $BOX_TEXT == *"$(best_name)"* ]] ||
    fail "the box is not one line naming $(best_name): $BOX_TEXT"
}

kept() {
  start_x_server xvfb
  use_wine_prefix
  start_with_best
  wait_for_game_window
  game_to_game_over
  local new_best=$LABEL_SUM new_ink=$LABEL_INK
  ((new_ink > 20)) || fail "the game-over screen shows no best score's label"
  expect_best_file
  tap_key Escape
  game_to_game_over
  ((LABEL_INK > 20 && LABEL_INK < new_ink)) ||
    fail "the second game's label ($LABEL_INK pixels) is not narrower than the first's ($new_ink)"
  echo "the labels' ink: New best $new_ink pixels, Best $LABEL_INK"
  local best=$LABEL_SUM
  expect_best_file
  back_to_title_and_out

  start_with_best
  wait_for_game_window
  game_to_game_over
  [[ $LABEL_SUM == "$best" ]] || fail "started again, the game does not show the same Best: 0"
  [[ $best != "$new_best" ]] || fail "New best and Best show the same label"
  expect_best_file
  back_to_title_and_out
}

bad_file() {
  start_x_server xvfb
  use_wine_prefix
  mkdir -p "$(best_folder)"
  echo abc >"$RUN/target"
  ln -s "$RUN/target" "$(best_folder)/best-score.txt"
  start_with_best
  wait_for_box
  expect_one_line_naming_the_file
  dismiss_box
  wait_for_game_window
  game_to_game_over
  ((LABEL_INK > 20)) || fail "the game-over screen shows no best score's label"
  [[ ! -L $(best_folder)/best-score.txt ]] || fail "the link was not replaced"
  expect_best_file
  [[ $(cat "$RUN/target") == abc ]] || fail "the link's target was written: $(cat "$RUN/target")"
  back_to_title_and_out

  # A FIFO, which no copy of the game writes, is opened at once and never read.
  rm "$(best_folder)/best-score.txt"
  mkfifo "$(best_folder)/best-score.txt"
  start_with_best
  wait_for_box
  expect_one_line_naming_the_file
  dismiss_box
  wait_for_game_window
  wait_until 20 "the title after the FIFO's box" title_is_shown
  tap_key Escape
  expect_status 1
}

# ended_with_box WHAT: Escape in play ends the game with one box of one line naming the file; once
# it is dismissed the game-over screen shows.
ended_with_box() {
  tap_key Escape
  wait_for_box
  expect_one_line_naming_the_file
  dismiss_box
  wait_until 10 "the keyboard focus on the game after the box" focus_window "$WINDOW"
  wait_until 10 "the game-over screen after the box of $1" game_over_is_shown
}

no_folder() {
  start_x_server xvfb
  use_wine_prefix
  mkdir -p "$(dirname "$(best_folder)")"
  echo "the player's notes" >"$(best_folder)"
  start_with_best
  wait_for_game_window
  wait_until 20 "the title" title_is_shown
  expect_no_box
  start_play "a game in play"
  ended_with_box "the first game"
  tap_key Escape
  wait_until 10 "the title after the box" title_is_shown
  # The game plays on, and each game's end tells its own line.
  start_play "a game after the box"
  ended_with_box "the second game"
  back_to_title_and_out
  [[ $(cat "$(best_folder)") == "the player's notes" ]] || fail "the file in the folder's place changed"
}

full_disk() {
  start_x_server xvfb
  use_wine_prefix
  small_tmpfs "$(best_folder)" full
  start_with_best
  wait_for_game_window
  wait_until 20 "the title" title_is_shown
  start_play "a game in play"
  ended_with_box "the game on a full disk"
  [[ $BOX_TEXT == *"cannot be written: No space left on device"* ]] ||
    fail "the box does not tell the disk is full: $BOX_TEXT"
  read_label
  ((LABEL_INK > 20)) || fail "the game-over screen shows no best score's label"
  [[ $(ls -A "$(best_folder)" | tr '\n' ' ') == "best-score.lock filler " ]] ||
    fail "the full folder holds: $(ls -A "$(best_folder)")"
  back_to_title_and_out
}

case $scenario in
  kept) kept ;;
  bad-file) bad_file ;;
  no-folder) no_folder ;;
  full-disk) full_disk ;;
  *) fail "unknown scenario $scenario" ;;
esac
echo "PASS: $scenario"
