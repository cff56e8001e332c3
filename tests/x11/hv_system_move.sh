#!/usr/bin/env bash
# With frmMoveCheck 2 the window manager moves the clock; dragged past the screen's edge, the
# clock pulls itself back inside when the move ends. Run on an X server without a window
# manager (it starts openbox; ctest: on_display.sh); needs openbox, xdotool, xprop and xlogo.
set -euo pipefail
hv=$1
data=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"

start_window_manager

write_settings 1600 400 frmMoveCheck=2 hvSaveLimit=0
start_clock

position() {
  local x y w h
  read -r x y w h < <(geometry)
  echo "$x $y"
}
read -r x y < <(position)

# Half the window past the right edge: the window manager lets it go there while the button is
# held (the clock's own drag never would), and the clock comes back when the move ends.
xdotool mousemove $((x + 40)) $((y + 30)) sleep 0.3 mousedown 1 sleep 0.3 \
  mousemove $((x + 140)) $((y + 10)) sleep 0.2 mousemove $((x + 240)) $((y - 20)) sleep 0.3
read -r xheld yheld < <(position)
xdotool mouseup 1
[ "$xheld" -gt 1750 ] || fail "while held the clock is at $xheld,$yheld: the system did not move it"

moved=""
for _ in $(seq 1 30); do
  sleep 0.2
  read -r x2 y2 < <(position)
  if [ "$x2" = 1750 ] && [ "$y2" -ge 0 ] && [ "$y2" -le 995 ]; then moved=yes; break; fi
done
[ -n "$moved" ] || fail "after the system move the clock is at $x2,$y2, not pulled back inside (left 1750)"

# The position after the move is saved at once.
for _ in $(seq 1 20); do
  grep -q $'^Left=1750\r$' "$data/s003All.dat" && break
  sleep 0.1
done
grep -q $'^Left=1750\r$' "$data/s003All.dat" || fail "the pulled-back position was not saved"
kill -TERM "$pid"
wait_for_exit || fail "the clock did not end cleanly"
echo "PASS"
