#!/usr/bin/env bash
# The real clock under openbox on a data folder whose standard list is a named pipe and whose
# skin file is /dev/zero: it shows its window with the built-in skin at once, and at its end
# leaves the pipe a pipe. Needs openbox, xdotool and xlogo.
set -euo pipefail
hv=$1
data=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"

start_window_manager
mkfifo "$data/s001Stan.dat"
ln -s /dev/zero "$data/s001Laun.dat"
write_settings 300 200 "skinFileMain=/dev/zero"
start_clock
read -r x y w h < <(geometry)
[ "$w $h" = "170 85" ] || fail "the window is ${w}x${h}, not the built-in skin's 170x85"
kill -TERM "$pid"
wait_for_exit || fail "the clock did not end cleanly"
[ -p "$data/s001Stan.dat" ] || fail "the pipe was replaced"
[ -L "$data/s001Laun.dat" ] || fail "the link to /dev/zero was replaced"
grep -q "^skinFileMain=/dev/zero"$'\r$' "$data/s003All.dat" || fail "skinFileMain was not kept"
echo "PASS"
