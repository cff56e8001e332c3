#!/usr/bin/env bash
# One clock owns its data folder. A second start on it brings the first to the front (from behind
# another window, from the taskbar, from where it stepped aside), says so in one line and ends
# with 0 at once, leaving every file of the folder as it was. A clock killed outright leaves its
# lock behind, and the next start takes the folder over.
# Run on an X server without a window manager (it starts openbox; ctest: on_display.sh);
# needs openbox, xdotool, xprop, xwininfo and xlogo.
set -euo pipefail
hv=$1
data=$(mktemp -d)
scratch=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"
trap 'cleanup; rm -rf "$scratch"' EXIT
own_runtime_dir "$scratch"

# Names, sizes, times and bytes of everything in the folder, the folder's own times included.
folder_state() {
  (cd "$data" && find . -printf '%p %s %T@ %C@\n' | sort && find . -type f -exec sha256sum {} + | sort)
}

viewable() { xwininfo -id "$wid" | grep -q 'Map State: IsViewable'; }
unmapped() { ! viewable; }
# The window manager lists its windows from the bottom up.
on_top() {
  local top
  top=$(xprop -root _NET_CLIENT_LIST_STACKING | awk '{ print $NF }')
  [ -n "$top" ] && [ "$((top))" = "$wid" ]
}
at_home() { [ "$(geometry | cut -d' ' -f1-2)" = "700 400" ]; }

timings=""
# A second clock on the folder while the first runs: ends at once with 0 and one line on
# standard error, changes nothing in the folder, and the first comes to the front.
second_start() {
  local what=$1 before after start rc=0 ms lines
  before=$(folder_state)
  start=$(date +%s%N)
  QT_QPA_PLATFORM=xcb HV_DATA_DIR="$data" timeout 20 "$hv" >/dev/null 2>"$scratch/err" || rc=$?
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  timings+=" $what: ${ms} ms;"
  [ "$rc" = 0 ] || fail "$what: the second start exited with $rc after $ms ms: $(cat "$scratch/err")"
  # A hang, not a slow start; the time is reported below.
  [ "$ms" -lt 10000 ] || fail "$what: the second start took $ms ms"
  lines=$(wc -l < "$scratch/err")
  [ "$lines" = 1 ] && grep -q '^hv: ' "$scratch/err" \
    || fail "$what: the second start wrote $lines lines, not its one: $(cat "$scratch/err")"
  kill -0 "$pid" 2>/dev/null || fail "$what: the first clock ended"
  wait_until viewable || fail "$what: the first clock is not shown"
  wait_until on_top || fail "$what: the first clock is not on top: $wid under $(stacking)"
  after=$(folder_state)
  [ "$after" = "$before" ] || fail "$what: the second start changed the folder: $(diff <(echo "$before") <(echo "$after") || true)"
}

start_window_manager

write_settings 700 400
start_clock
[ -f "$data/hv.lock" ] || fail "the clock holds no lock file in its folder"

# Behind another window.
xlogo -geometry 400x300+600+350 >/dev/null 2>&1 &
extra_pids+=($!)
logo=$!
covered() { ! on_top; }
wait_until covered || fail "xlogo did not come over the clock"
second_start "behind another window"
kill "$logo"

# In the taskbar: the Minimum button, second from the top at the right edge.
read -r x y _ < <(geometry)
xdotool mousemove $((x + 157)) $((y + 24)) sleep 0.2 click 1
wait_until unmapped || fail "the Minimum button did not hide the clock"
xdotool mousemove 960 540
second_start "in the taskbar"

# Killed outright: its lock stays behind, and the next start takes it over.
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
killed=$pid
pid=""
[ -f "$data/hv.lock" ] || fail "the killed clock left no lock file: nothing to take over"
write_settings 700 400 cursorEscape=1
start_clock
read -r owner < "$data/hv.lock"
[ "$owner" = "$pid" ] || fail "the lock file names $owner, not the new clock $pid (the killed one was $killed)"

# Stepped aside from the pointer, which stays where the clock was.
xdotool mousemove 750 440
stepped_aside() { ! at_home; }
wait_until stepped_aside || fail "the clock did not step aside from the pointer"
second_start "stepped aside"
wait_until at_home || fail "the clock did not come back from where it stepped aside: $(geometry)"

kill -TERM "$pid"
wait_for_exit || fail "the clock did not end cleanly"
echo "second starts ended after:$timings"
echo "PASS"
