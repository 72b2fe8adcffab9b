#!/usr/bin/env bash
# Keys held as a person holds them across a switch, on Xorg with the dummy driver and the desktop's
# fullscreen: F11 held 0.15 s and Alt+Enter held 0.1 s switch at every press, first on a bare
# server and then under openbox; a bound Right Alt held through Right Alt+Enter moves the piece
# once; a bound Enter let go while Alt is held goes up, so the next move counts.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/whole_game.sh"

[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
start_x_server xorg
mkdir -p "$XDG_CONFIG_HOME/quenvel2"
printf '[display]\nfullscreen = desktop\nstart = window\n[keys]\nright = Right, Right Alt\n%s\n' \
  'drop = Space, Enter' >"$XDG_CONFIG_HOME/quenvel2/settings.ini"

client_size_is() {
  [[ $(client_geometry) == *" $1 $2" ]]
}

# hold_to_switch WIDTH HEIGHT XDOTOOL-STEPS...: the key steps, a hold between their keydowns and
# keyups, bring a new window with a client area of WIDTH by HEIGHT; the display keeps its mode.
hold_to_switch() {
  local width=$1 height=$2
  shift 2
  wait_until 10 "the keyboard focus on the game window" focus_window "$WINDOW"
  xdotool "$@"
  wait_for_game_window "$WINDOW"
  wait_until 10 "a client area of ${width}x$height after: $*" client_size_is "$width" "$height"
  display_mode_is 1024 768 ||
    fail "the desktop's fullscreen switched the display: $(xrandr | head -n1)"
}

# Two holds of each key: the second of each was lost while the first one's release went unseen.
switch_at_every_hold() {
  hold_to_switch 1024 768 keydown F11 sleep 0.15 keyup F11
  hold_to_switch 640 480 keydown F11 sleep 0.15 keyup F11
  hold_to_switch 1024 768 keydown alt keydown Return sleep 0.1 keyup Return keyup alt
  hold_to_switch 640 480 keydown alt keydown Return sleep 0.1 keyup Return keyup alt
}

start_game
wait_for_game_window
wait_until 10 "the first window, 640x480" client_size_is 640 480
start_play "play in the window"
switch_at_every_hold

# Right Alt moves the piece and, with Enter, switches; held 0.4 s after Enter it is down when the
# new window gains the focus, and still counts once.
wait_for_settled_game "the piece before Right Alt+Enter"
piece=$(piece_cells)
hold_to_switch 1024 768 keydown F11 keyup F11
hold_to_switch 640 480 keydown Alt_R keydown Return keyup Return sleep 0.4 keyup Alt_R
wait_for_settled_game "the piece after Right Alt+Enter"
[[ $(piece_cells) == "$(shifted "$piece" 1)" ]] ||
  fail "Right Alt+Enter took the piece from '$piece' to '$(piece_cells)', not one column right"

# Enter drops and goes up though Alt is pressed before it is let go: the next piece moves.
wait_until 10 "the keyboard focus on the game window" focus_window "$WINDOW"
xdotool keydown Return keydown Alt_L keyup Return keyup Alt_L
wait_for_settled_game "the next piece after the drop with Enter"
tap_key Left
wait_until 10 "Left to move the piece after Enter was let go with Alt held" \
  piece_has_moved "$(piece_cells)"

start_window_manager
switch_at_every_hold
leave_to_title
quit_from_title 1024 768
echo "PASS"
