#!/usr/bin/env bash
# Runs one X11 test (SCRIPT ARGS...) on the Xvfb that xvfb_start.sh started for the
# x11_display fixture; STATE holds its display. The server outlives each test (-noreset), so
# the test is given what a fresh server would give it: no window manager (some tests expect
# none), no window of an earlier test, no root properties a window manager left, the pointer
# in the middle with its button up.
# usage: on_display.sh STATE SCRIPT ARGS...
set -euo pipefail
state=$1
shift
[ -s "$state" ] || { echo "FAIL: no X server: $state is missing (x11_xvfb_start writes it)" >&2; exit 1; }
read -r DISPLAY _ < "$state"
export DISPLAY

root=$(xwininfo -root 2>&1) || { echo "FAIL: X server $DISPLAY: $root" >&2; exit 1; }
root=$(printf '%d' "$(awk '/Window id:/ { print $4 }' <<< "$root")")

# The property outlives the window manager; its window does not.
wm_running() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '/window id/ { print $NF }')
  [ -n "$check" ] && xwininfo -id "$check" >/dev/null 2>&1
}
windows_left() { xdotool search --onlyvisible --maxdepth 1 --name '' | grep -qvx "$root"; }

clean=""
for _ in $(seq 1 30); do
  if ! wm_running && ! windows_left; then clean=yes; break; fi
  sleep 0.1
done
[ -n "$clean" ] || { echo "FAIL: an earlier test left a window manager or windows on $DISPLAY" >&2; exit 1; }

for prop in $(xprop -root | grep -o '^_\(NET\|OB\)_[A-Z_]*'); do
  xprop -root -remove "$prop"
done
xdotool mouseup 1 mousemove 960 540
# A key a test left held (its window went before the release) would modify the next test's input.
xdotool keyup Control_L Control_R Shift_L Shift_R Alt_L Alt_R Return Tab Escape space
exec "$@"
