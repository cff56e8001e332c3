#!/usr/bin/env bash
# The context menu of the real clock under a window manager: a right click opens it at the
# pointer; its Top item keeps the clock above other windows and its Exit item saves the settings
# and ends the clock. Items are chosen with the keyboard from the bottom: Exit, Option, Lock, Top.
# Run on an X server without a window manager (it starts openbox; ctest: on_display.sh); needs
# openbox, xdotool, xprop, xwininfo and xlogo.
set -euo pipefail
hv=$1
data=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"

start_window_manager
write_settings 300 200 frmTopCheck=0 hvSaveLimit=0
start_clock
read -r x y w h < <(geometry)
[ "$x $y" = "300 200" ] || fail "the clock opened at $x,$y, not at 300,200"

# A menu is a window of its own, unframed, at the pointer.
open_menu() {
  xdotool mousemove $((x + 40)) $((y + 60)) sleep 0.3 click 3
  for _ in $(seq 1 30); do
    xwininfo -root -children | grep -q "\"hv\".*+$((x + 40))+$((y + 60)) " && return 0
    sleep 0.1
  done
  xwininfo -root -children >&2
  fail "no menu opened at $((x + 40)),$((y + 60))"
}

open_menu
xdotool key Up sleep 0.1 key Up sleep 0.1 key Up sleep 0.1 key Up sleep 0.1 key Return
for _ in $(seq 1 20); do
  xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && break
  sleep 0.1
done
xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "Top from the menu did not keep the clock above"
read -r x2 y2 _ _ < <(geometry)
[ "$x2 $y2" = "$x $y" ] || fail "the menu moved the clock to $x2,$y2"

open_menu
xdotool key Up sleep 0.1 key Return
wait_for_exit || fail "Exit ended the clock with an error"
grep -q $'^frmTopCheck=1\r$' "$data/s003All.dat" || fail "Exit did not save frmTopCheck=1"
grep -q $'^Left=300\r$' "$data/s003All.dat" || fail "Exit did not save the position"
echo "PASS"
