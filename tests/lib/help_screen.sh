#!/usr/bin/env bash
# The help screen in the end-to-end tests of each desktop: its picture on the screen, and the
# visits that leave it with Space and with Escape. Sourced after tests/lib/x_session.sh (and, for
# Wine, tests/lib/wine_game.sh, whose screenshots are laid out as the scene).

HELP_PICTURE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../resources" && pwd)/instructions.jpg

# The help: the how-to-play picture at scene 64..576 by 112..368, as the picture decodes to within
# a JPEG decoder's rounding (fewer than 1 in 200 of its pixels more than 10% off), on white; the
# title, which would lie inside that region, hidden.
help_is_shown() {
  shoot || return 1
  is_white 20 20 && is_white 620 460 && is_white 40 240 && is_white 600 240 || return 1
  convert -size "${SHOT_WIDTH}x$(shot_height)" -depth 8 "rgb:$SHOT" -crop 512x256+64+112 +repage \
    "$RUN/help.png" || return 1
  local differing
  differing=$(compare -metric AE -fuzz 10% "$RUN/help.png" "$HELP_PICTURE" null: 2>&1 || true)
  [[ $differing =~ ^[0-9]+$ ]] && ((differing < 512 * 256 / 200))
}

# open_help: F1 on the title shows the help.
open_help() {
  tap_key F1
  wait_until 10 "the help after F1 on the title" help_is_shown
}

# leave_help_with KEY: KEY tapped on the help brings the title back, and the game neither started
# (which would show play) nor ended.
leave_help_with() {
  tap_key "$1"
  wait_until 10 "the title after $1 on the help" title_is_shown
  kill -0 "$GAME_PID" 2>/dev/null || fail "$1 on the help ended the game"
}

# help_round_trips: the help left with Space and then with Escape; each time F1 shows it again,
# which only the title does, so the game stayed on the title.
help_round_trips() {
  open_help
  leave_help_with space
  open_help
  leave_help_with Escape
  open_help
}

# f1_in_play_is_ignored: in play F1 leaves the picture as it was, and the game goes on: Right
# moves the piece.
f1_in_play_is_ignored() {
  shoot || fail "no screenshot of play"
  local before
  before=$(screen_state)
  tap_key F1
  game_state_is "$before" || fail "F1 in play changed the picture"
  press_until Right "Right to move the piece after F1 in play" \
    piece_has_moved "$(piece_cells)"
}
