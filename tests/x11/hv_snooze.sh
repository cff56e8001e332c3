#!/usr/bin/env bash
# Snooze on a real alarm: Alt+S on the message closes it and keeps the snooze in the data
# folder; a clock started again on the folder takes it over and shows the same message when the
# snooze minute is up. Run on an X server without a window manager (it starts openbox; ctest:
# on_display.sh); needs openbox and xdotool. Takes the snooze's minute, about 70 s.
set -euo pipefail
hv=$1
data=$(mktemp -d)
here=$(dirname "$0")
# shellcheck source=tests/x11/clocksession.sh
. "$here/clocksession.sh"

caption='^Standard timer \(No\. 1\)$'
snoozes() { tr -d '\r' < "$data/s010Snooze.dat" 2>/dev/null | grep -c . || true; }

start_window_manager
# A message record (standard list, every weekday) due once the clock has surely started.
printf '1111111_1_%s_0_00_01_0000_0043_0005_Wake!\r\n' "$(date -d '+6 seconds' +%H_%M_%S)" > "$data/s001Stan.dat"
write_settings 300 200 hvSaveLimit=0 snoozeMinutes=1 "langFileName=$(dirname "$hv")/lang_hv_english.str"
start_clock

wait_seconds 20 shown "$caption" || fail "the alarm showed no message"
snoozed_at=$(date +%s)
msg=$(found "$caption")
sleep 0.3
xdotool windowactivate --sync "$msg" 2>/dev/null || true
xdotool key --window "$msg" alt+s
wait_until gone "$caption" || fail "Alt+S did not close the message"
[ "$(snoozes)" = 1 ] || fail "no snooze in s010Snooze.dat: $(cat "$data/s010Snooze.dat" 2>/dev/null)"

# The snooze outlives the clock.
kill -TERM "$pid"
wait_for_exit || fail "the clock did not end cleanly"
# A clock started within the alarm's own second would rightly fire the record again.
sleep 2
start_clock
[ "$(snoozes)" = 1 ] || fail "the clock started again dropped the snooze"
sleep 5
gone "$caption" || fail "the snoozed message came back before its minute"

wait_seconds 70 shown "$caption" || fail "the snoozed alarm did not come back"
late=$(($(date +%s) - snoozed_at))
[ "$late" -ge 58 ] || fail "the snoozed alarm came back after ${late} s, not a minute"
[ "$(snoozes)" = 0 ] || fail "the snooze that fired stayed in s010Snooze.dat"
xdotool windowactivate --sync "$(found "$caption")" 2>/dev/null || true
xdotool key --window "$(found "$caption")" Return
wait_until gone "$caption" || fail "Return did not close the snoozed message"
echo "PASS (back after ${late} s)"
