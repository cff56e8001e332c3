#!/usr/bin/env bash
# A whole session of the real clock on a real X server: it opens at its saved place, can be
# dragged, ends with its End button leaving every setting behind, and comes back where it was.
# Run on an X server without a window manager (ctest: on_display.sh); needs xdotool.
set -euo pipefail
hv=$1
data=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"

write_settings 300 200

start_clock
read -r x y w h < <(geometry)
[ "$w $h" = "170 85" ] || fail "window is ${w}x${h}, not 170x85"
[ "$x $y" = "300 200" ] || fail "window opened at $x,$y, not at the saved 300,200"

# Drag by the face: 200 right, 100 down.
xdotool mousemove $((x + 40)) $((y + 30)) sleep 0.2 mousedown 1 sleep 0.1 \
  mousemove $((x + 140)) $((y + 80)) sleep 0.1 mousemove $((x + 240)) $((y + 130)) sleep 0.2 mouseup 1
sleep 0.5
read -r x y w h < <(geometry)
[ "$x $y" = "500 300" ] || fail "dragged window is at $x,$y, not 500,300"

# End button: the top one of the column at the right edge.
xdotool mousemove $((x + 157)) $((y + 12)) sleep 0.2 click 1
wait_for_exit || fail "the clock ended with an error"

keys=$(sed -n '/^\[data\]/,/^\[/p' "$data/s003All.dat" | grep -c '=')
[ "$keys" -eq 66 ] || fail "s003All.dat holds $keys data keys, not 66"
grep -q $'^Left=500\r$' "$data/s003All.dat" || fail "Left=500 not saved"
grep -q $'^Top=300\r$' "$data/s003All.dat" || fail "Top=300 not saved"
# Lists that stayed empty are not written.
for list in s001Stan.dat s001Peri.dat s002Sche.dat s001Cont.dat s001Laun.dat; do
  [ ! -e "$data/$list" ] || fail "$list written though its list stayed empty"
done

# Settings saved only at exit now; a drag, then the session's end (SIGTERM) must still save.
sed -i 's/^hvSaveLimit=0\r$/hvSaveLimit=1\r/' "$data/s003All.dat"
start_clock
read -r x y w h < <(geometry)
[ "$x $y" = "500 300" ] || fail "second start at $x,$y, not at 500,300"
xdotool mousemove $((x + 40)) $((y + 30)) sleep 0.2 mousedown 1 sleep 0.1 \
  mousemove $((x - 60)) $((y + 30)) sleep 0.2 mouseup 1
sleep 0.5
grep -q $'^Left=500\r$' "$data/s003All.dat" || fail "with hvSaveLimit=1 the release must not save"
kill -TERM "$pid"
wait_for_exit || fail "the clock did not end cleanly on SIGTERM"
grep -q $'^Left=400\r$' "$data/s003All.dat" || fail "SIGTERM did not save the position"
echo "PASS"
