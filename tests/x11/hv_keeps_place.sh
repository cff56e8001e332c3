#!/usr/bin/env bash
# Under a window manager that frames windows the clock saves the place it really has: Qt can be
# told of a move to 0,0 that never happened, and the saved Left and Top once followed it.
# Several sessions, since the stale move comes in about half of them.
# Run on an X server without a window manager (it starts openbox; ctest: on_display.sh).
set -euo pipefail
hv=$1
data=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"

start_window_manager

for session in 1 2 3 4 5 6; do
  write_settings 700 400
  start_clock
  kill -TERM "$pid"
  wait_for_exit || fail "session $session: the clock did not end cleanly"
  grep -q $'^Left=700\r$' "$data/s003All.dat" && grep -q $'^Top=400\r$' "$data/s003All.dat" \
    || fail "session $session saved $(grep -E '^(Left|Top)=' "$data/s003All.dat" | tr -d '\r' | tr '\n' ' ')instead of 700,400"
done
echo "PASS"
