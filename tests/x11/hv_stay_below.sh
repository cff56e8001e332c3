#!/usr/bin/env bash
# Bottom under a window manager: chosen from the context menu, it puts the clock below other
# windows (_NET_WM_STATE_BELOW) and lets Top (_NET_WM_STATE_ABOVE) go, in place; it holds after
# minimising and restoring and at the next start. The move dialog, the options dialog and an
# alarm's message still come up above another window, and the clock stays below it.
# Items are chosen with the keyboard: Bottom is the fifth from the end (Exit, Option, Lock, Top,
# Bottom), Move the third from the top. The built-in skin's Minimum button is at 157,24.
# Run on an X server without a window manager (it starts openbox; ctest: on_display.sh); needs
# openbox, xdotool, xprop, xwininfo and xlogo.
set -euo pipefail
hv=$1
data=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"

wm_state() { xprop -id "$wid" _NET_WM_STATE 2>/dev/null || true; }
has_state() { wm_state | grep -q "_NET_WM_STATE_$1\b"; }
below_only() { has_state BELOW && ! has_state ABOVE; }
at_home() { [ "$(geometry | cut -d' ' -f1-2)" = "300 200" ]; }

open_menu() {
  local x y
  read -r x y _ _ < <(geometry)
  xdotool mousemove $((x + 40)) $((y + 60)) sleep 0.3 click 3
  for _ in $(seq 1 30); do
    xwininfo -root -children | grep -q "\"hv\".*+$((x + 40))+$((y + 60)) " && return 0
    sleep 0.1
  done
  fail "no menu opened for $1"
}

# Another application's window, away from the clock, active and so above it.
other=""
show_other_window() {
  xlogo -title Other -geometry 200x200+900+500 >/dev/null 2>&1 &
  extra_pids+=($!)
  for _ in $(seq 1 50); do
    other=$(found '^Other$')
    [ -n "$other" ] && break
    sleep 0.1
  done
  [ -n "$other" ] || fail "the other window did not appear"
  activate_other
}
activate_other() {
  xdotool windowactivate --sync "$other" 2>/dev/null || true
  sleep 0.3
}

start_window_manager
write_settings 300 200 frmTopCheck=1 hvSaveLimit=0 titleChange=0 popMoveCount=3
start_clock
wait_until has_state ABOVE || fail "the clock did not start above: $(wm_state)"
show_other_window

open_menu Bottom
xdotool key Up sleep 0.1 key Up sleep 0.1 key Up sleep 0.1 key Up sleep 0.1 key Up sleep 0.1 key Return
wait_until below_only || fail "Bottom from the menu did not put the clock below only: $(wm_state)"
at_home || fail "Bottom moved the clock to $(geometry)"
sleep 0.3
above "$other" "$wid" || fail "the clock is not below the other window: $(stacking)"

# The move dialog, from the menu. It starts at the clock's place (popMoveCount 3) and Escape
# confirms it, as OK does.
open_menu Move
xdotool key Down sleep 0.1 key Down sleep 0.1 key Down sleep 0.1 key Return
wait_until shown '^Move$' || fail "Move from the menu opened no move dialog"
move=$(found '^Move$')
sleep 0.3
above "$move" "$other" || fail "the move dialog came up below the other window: $(stacking)"
xdotool windowactivate --sync "$move" key Escape
wait_until gone '^Move$' || fail "Escape did not close the move dialog"
at_home || fail "the move dialog moved the clock to $(geometry)"
activate_other

# The options dialog, from the built-in skin's Opt button.
open_options Options
above "$dialog" "$other" || fail "the options dialog came up below the other window: $(stacking)"
xdotool windowactivate --sync "$dialog" key Escape
wait_until gone '^Options$' || fail "Escape did not close the options dialog"
activate_other
below_only || fail "the dialogs changed the clock's state: $(wm_state)"

# Minimised to the taskbar and brought back from its stand-in.
read -r x y _ _ < <(geometry)
xdotool mousemove $((x + 157)) $((y + 24)) sleep 0.2 click 1
wait_until gone '^Horvane$' || fail "the Minimum button did not minimise the clock"
# The stand-in is the clock's window that the window manager keeps iconic.
form=""
for w in $(xdotool search --pid "$pid" 2>/dev/null || true); do
  xprop -id "$w" WM_STATE 2>/dev/null | grep -q Iconic && form=$w
done
[ -n "$form" ] || fail "the minimised clock has no taskbar stand-in"
xdotool windowactivate "$form" 2>/dev/null || true
wait_until shown '^Horvane$' || fail "the clock did not come back from the taskbar"
wait_until below_only || fail "the restored clock is not below only: $(wm_state)"
wait_until at_home || fail "minimising and restoring moved the clock to $(geometry)"

kill -TERM "$pid"
wait_for_exit || fail "the clock did not end cleanly"
grep -q $'^frmBottomCheck=1\r$' "$data/s003All.dat" || fail "the clock did not save frmBottomCheck=1"
grep -q $'^frmTopCheck=0\r$' "$data/s003All.dat" || fail "the clock did not save frmTopCheck=0"

# The next start: below from the first show, and an alarm's message above the other window.
record_in 8 below > "$data/s001Stan.dat"
start_clock
wait_until below_only || fail "the clock did not start below only: $(wm_state)"
at_home || fail "the clock started at $(geometry), not at 300,200"
activate_other
above "$other" "$wid" || fail "the started clock is not below the other window: $(stacking)"
wait_seconds 20 shown '^Standard timer' || fail "the alarm showed no message"
msg=$(found '^Standard timer')
sleep 0.3
above "$msg" "$other" || fail "the alarm's message came up below the other window: $(stacking)"
xdotool windowactivate --sync "$msg" key Return
wait_until gone '^Standard timer' || fail "Return did not close the alarm's message"
echo "PASS"
