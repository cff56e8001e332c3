#!/usr/bin/env bash
# The context menu of the real clock under a window manager: a right click opens it at the
# pointer; its Top item keeps the clock above other windows, its Move item opens the move dialog
# with the caption whole in the dialog's title bar, and its Exit item saves the settings and ends
# the clock. Items are chosen with the keyboard: Exit, Option, Lock, Top from the bottom; Move
# third from the top, below Clipboard and Launcher.
# Run on an X server without a window manager (it starts openbox; ctest: on_display.sh); needs
# openbox, xdotool, xprop, xwininfo, xwd, xlogo and python3.
set -euo pipefail
hv=$1
data=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"

start_window_manager
# popMoveCount 3: the move dialog starts at the clock's place, so confirming it moves nothing.
write_settings 300 200 frmTopCheck=0 hvSaveLimit=0 popMoveCount=3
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
  fail "no menu opened at $((x + 40)),$((y + 60)) for $1"
}

open_menu Top
xdotool key Up sleep 0.1 key Up sleep 0.1 key Up sleep 0.1 key Up sleep 0.1 key Return
for _ in $(seq 1 20); do
  xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && break
  sleep 0.1
done
xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "Top from the menu did not keep the clock above"
read -r x2 y2 _ _ < <(geometry)
[ "$x2 $y2" = "$x $y" ] || fail "the menu moved the clock to $x2,$y2"

# The frame around a window, which the window manager made its parent.
frame_of() { xwininfo -id "$1" -tree | awk '/Parent window id/ { print $4 }'; }
wait_for_window() {
  local found=""
  for _ in $(seq 1 50); do
    found=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

# The caption drawn whole, on a window far wider than it, for the move dialog's to match.
xlogo -title Move -geometry 600x60+700+600 >/dev/null 2>&1 &
reference_pid=$!
extra_pids+=("$reference_pid")
reference=$(wait_for_window --classname xlogo) || fail "the reference window did not appear"
sleep 0.5
xwd -silent -id "$(frame_of "$reference")" > "$data/reference.xwd"
kill "$reference_pid"
wait "$reference_pid" 2>/dev/null || true
sleep 0.3 # the window manager hands the focus back

open_menu Move
xdotool key Down sleep 0.1 key Down sleep 0.1 key Down sleep 0.1 key Return
move=$(wait_for_window --name '^Move$') || fail "Move from the menu opened no move dialog"
sleep 0.5
read -r _ _ title _ < <(xprop -id "$move" _NET_FRAME_EXTENTS | awk -F' = ' '{ print $2 }' | tr -d ,)
xwd -silent -id "$(frame_of "$move")" > "$data/move.xwd"
read -r whole shown < <(python3 "$(dirname "$0")/titletext.py" "$data/reference.xwd" "$data/move.xwd" "$title")
[ "$shown" -ge $((whole - 1)) ] \
  || fail "the move dialog's title shows its caption $shown pixels wide, not $whole: it was cut"
# OK, typed into the active dialog: a key sent to the dialog's window would lose its release
# when the window goes on the press, and the key would repeat into the next menu.
xdotool windowactivate --sync "$move" key Return
closed=""
for _ in $(seq 1 30); do
  xdotool search --onlyvisible --name '^Move$' >/dev/null 2>&1 || { closed=yes; break; }
  sleep 0.1
done
[ -n "$closed" ] || fail "OK did not close the move dialog"
sleep 0.3

open_menu Exit
xdotool key Up sleep 0.1 key Return
wait_for_exit || fail "Exit ended the clock with an error"
grep -q $'^frmTopCheck=1\r$' "$data/s003All.dat" || fail "Exit did not save frmTopCheck=1"
grep -q $'^Left=300\r$' "$data/s003All.dat" || fail "Exit did not save the position"
echo "PASS"
