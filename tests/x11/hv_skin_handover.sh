#!/usr/bin/env bash
# A skin file named on the command line. While a clock runs on the data folder, `hv SKIN.hm1` on
# the same folder hands the file to it and ends with 0 and one line: the running clock comes to
# the front with the skin's size and saves the file's absolute path as skinFileMain when it ends.
# A name that is no file is not handed over (exit 1, the clock keeps its skin). A clock started
# with a damaged skin shows the built-in one and keeps the name, as for a dropped skin. Relative
# names are taken from where the start ran.
# Run on an X server without a window manager (it starts openbox; ctest: on_display.sh);
# needs openbox, xdotool, xprop and xlogo.
set -euo pipefail
hv=$1
skin=$(cd "$(dirname "$0")" && pwd)/blue_skin.hm1
data=$(mktemp -d)
scratch=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"
trap 'cleanup; rm -rf "$scratch"' EXIT
own_runtime_dir "$scratch"

size() { geometry | cut -d' ' -f3-4; }
on_top() {
  local top
  top=$(xprop -root _NET_CLIENT_LIST_STACKING | awk '{ print $NF }')
  [ -n "$top" ] && [ "$((top))" = "$wid" ]
}
saved_skin() { grep -a '^skinFileMain=' "$data/s003All.dat" | tr -d '\r' | cut -d= -f2-; }

# A later start from the folder $1 with the argument $2; its exit code and standard error are
# left in $rc and $scratch/err.
later_start() {
  rc=0
  (cd "$1" && QT_QPA_PLATFORM=xcb HV_DATA_DIR="$data" timeout 20 "$hv" "$2") >/dev/null 2>"$scratch/err" || rc=$?
  kill -0 "$pid" 2>/dev/null || fail "the running clock ended"
}

mkdir "$scratch/skins"
cp "$skin" "$scratch/skins/blue skin.hm1"
head -c 5000 "$skin" > "$scratch/cut.hm1"

start_window_manager
write_settings 700 400
start_clock
[ "$(size)" = "170 85" ] || fail "the built-in skin gives a $(size) window, not 170 85"

xlogo -geometry 400x300+600+350 >/dev/null 2>&1 &
extra_pids+=($!)
covered() { ! on_top; }
wait_until covered || fail "xlogo did not come over the clock"
later_start "$scratch/skins" "blue skin.hm1"
[ "$rc" = 0 ] || fail "handing over the skin exited with $rc: $(cat "$scratch/err")"
said="hv: a clock already runs on $data; it was asked to show $scratch/skins/blue skin.hm1"
[ "$(wc -l < "$scratch/err")" = 1 ] && grep -qF "$said" "$scratch/err" \
  || fail "handing over the skin said: $(cat "$scratch/err")"
blue() { [ "$(size)" = "120 60" ]; }
wait_until blue || fail "the running clock shows a $(size) window, not the handed skin's 120 60"
wait_until on_top || fail "the running clock did not come to the front"

later_start "$scratch" "missing.hm1"
[ "$rc" = 1 ] || fail "naming a missing skin exited with $rc: $(cat "$scratch/err")"
grep -qF "$scratch/missing.hm1" "$scratch/err" || fail "naming a missing skin said: $(cat "$scratch/err")"
sleep 0.5
blue || fail "after a missing skin was named the clock shows a $(size) window"

kill -TERM "$pid"
wait_for_exit || fail "the clock did not end cleanly"
[ "$(saved_skin)" = "$scratch/skins/blue skin.hm1" ] || fail "skinFileMain is \"$(saved_skin)\", not the handed skin"

# A first start with a damaged skin, named relative to the working folder.
cd "$scratch/skins"
start_clock ../cut.hm1
cd - >/dev/null
[ "$(size)" = "170 85" ] || fail "with a damaged skin the window is $(size), not the built-in 170 85"
kill -TERM "$pid"
wait_for_exit || fail "the clock did not end cleanly"
[ "$(saved_skin)" = "$scratch/cut.hm1" ] || fail "skinFileMain is \"$(saved_skin)\", not the damaged skin's name"
echo "PASS"
