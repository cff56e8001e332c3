#!/usr/bin/env bash
# The real clock with a skin file on a real X server: a plain blue skin (every display off)
# gives a 120x60 window of that blue; the same file cut short gives the built-in skin, and the
# clock keeps the file's name in its settings. Run on an X server
# without a window manager (ctest: on_display.sh); needs xdotool and xwd.
set -euo pipefail
hv=$1
skin=$(dirname "$0")/blue_skin.hm1
data=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"

# The window's bottom-right pixel as "rr gg bb", read from an xwd dump (32 bits per pixel,
# least significant byte first on Xvfb).
last_pixel() {
  xwd -id "$wid" -silent | tail -c 4 | od -An -tx1 | awk '{ print $3, $2, $1 }'
}

cp "$skin" "$data/blue.hm1"
write_settings 300 200 "skinFileMain=$data/blue.hm1"
start_clock
read -r x y w h < <(geometry)
[ "$w $h" = "120 60" ] || fail "with the blue skin the window is ${w}x${h}, not 120x60"
pixel=$(last_pixel)
[ "$pixel" = "00 80 ff" ] || fail "the blue skin shows $pixel, not 00 80 ff"
kill -TERM "$pid"
wait_for_exit || fail "the clock did not end cleanly"

head -c 5000 "$skin" > "$data/cut.hm1"
write_settings 300 200 "skinFileMain=$data/cut.hm1"
start_clock
read -r x y w h < <(geometry)
[ "$w $h" = "170 85" ] || fail "with a damaged skin the window is ${w}x${h}, not the built-in 170x85"
kill -TERM "$pid"
wait_for_exit || fail "the clock did not end cleanly"
grep -q "^skinFileMain=$data/cut.hm1"$'\r$' "$data/s003All.dat" || fail "skinFileMain was not kept"
echo "PASS"
