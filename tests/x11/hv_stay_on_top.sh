#!/usr/bin/env bash
# Under a window manager the Top button keeps the clock where it is while it toggles the
# window's stay-on-top state, and the shown clock stays off taskbars and pagers.
# top_skin.hm1 is blue_skin.hm1 with a Top button of 16x12 at 100,6.
# Run on an X server without a window manager (it starts openbox; ctest: on_display.sh);
# needs openbox, xdotool, xprop and xlogo.
set -euo pipefail
hv=$1
skin=$(dirname "$0")/top_skin.hm1
data=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"

wm_state() { xprop -id "$wid" _NET_WM_STATE 2>/dev/null || true; }
has_state() { wm_state | grep -q "_NET_WM_STATE_$1\b"; }
lacks_state() { ! has_state "$1"; }
# A re-created window would be another one: it is found again by its title.
shown_with() {
  wid=$(xdotool search --onlyvisible --name '^Horvane$' 2>/dev/null | head -n 1 || true)
  [ -n "$wid" ] && "$@"
}

at_start() { [ "$(geometry | cut -d' ' -f1-2)" = "$x0 $y0" ]; }

start_window_manager

cp "$skin" "$data/top.hm1"
write_settings 700 400 "skinFileMain=$data/top.hm1" frmTopCheck=0
start_clock
read -r x0 y0 _ < <(geometry)
[ "$x0 $y0" = "700 400" ] || fail "the clock opened at $x0,$y0, not at 700,400"

wait_until has_state SKIP_TASKBAR || fail "the shown clock has no SKIP_TASKBAR state: $(wm_state)"
has_state SKIP_PAGER || fail "the shown clock has no SKIP_PAGER state: $(wm_state)"

moved=0
remade=0
report=""
for click in $(seq 1 10); do
  read -r x y _ < <(geometry)
  before=$wid
  xdotool mousemove $((x + 108)) $((y + 12)) click 1
  if [ $((click % 2)) = 1 ]; then want=has_state; else want=lacks_state; fi
  wait_until shown_with $want ABOVE || fail "click $click: _NET_WM_STATE does not follow Top: $(wm_state)"
  [ "$wid" = "$before" ] || remade=$((remade + 1))
  read -r x2 y2 _ < <(geometry)
  if [ "$x2 $y2" != "$x $y" ]; then
    moved=$((moved + 1))
    report+=" click $click: $x,$y -> $x2,$y2;"
    # Back to the start, so every click is tried away from the corner.
    xdotool windowmove "$wid" "$x0" "$y0"
    wait_until at_start || fail "the clock could not be put back at $x0,$y0"
  fi
done
[ "$moved" = 0 ] || fail "$moved of 10 clicks on Top moved the clock ($remade made its window anew):$report"
[ "$remade" = 0 ] || fail "$remade of 10 clicks on Top made the clock's window anew"
has_state SKIP_TASKBAR || fail "after the clicks the clock has no SKIP_TASKBAR state: $(wm_state)"

kill -TERM "$pid"
wait_for_exit || fail "the clock did not end cleanly"
echo "PASS"
