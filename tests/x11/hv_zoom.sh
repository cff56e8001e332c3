#!/usr/bin/env bash
# The real clock with a shaped skin (the digital demo skin, cut out by its key colour) zoomed on
# a real X server: at 300 % the window is three times the 100 % size and its shape, read from
# the X server, holds exactly the pixels whose skin pixel the 100 % shape holds. With Qt's own
# scale on top (QT_SCALE_FACTOR=2) a 150 % clock gets both: twice 150 % in device pixels.
# Run on an X server without a window manager (ctest: on_display.sh); needs xdotool and python3.
set -euo pipefail
hv=$1
skin=$(dirname "$hv")/skins/digital.hm1
shapes=$(dirname "$0")/shapepixels.py
data=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"
[ -f "$skin" ] || fail "the demo skin $skin was not built"
cp "$skin" "$data/digital.hm1"

# Starts the clock at a zoom, keeps its size in $w $h and its shape in $data/shape-NAME.
run_at() {
  local name=$1 zoom=$2
  write_settings 300 200 "skinFileMain=$data/digital.hm1" "skinZoom=$zoom"
  start_clock
  read -r _ _ w h < <(geometry)
  python3 "$shapes" dump "$wid" > "$data/shape-$name"
  [ -s "$data/shape-$name" ] || fail "the window at $zoom % has no shape"
  kill -TERM "$pid"
  wait_for_exit || fail "the clock did not end cleanly"
}

run_at plain 100
[ "$(wc -l < "$data/shape-plain")" -gt 1 ] || fail "the skin's shape at 100 % is a plain rectangle"
w1=$w h1=$h
run_at large 300
[ "$w $h" = "$((3 * w1)) $((3 * h1))" ] || fail "at 300 % the window is ${w}x${h}, not three times ${w1}x${h1}"
python3 "$shapes" compare "$data/shape-plain" "$data/shape-large" 300 || fail "the shape at 300 % is not the 100 % shape enlarged"

export QT_SCALE_FACTOR=2
run_at scaled 150
unset QT_SCALE_FACTOR
[ "$w $h" = "$((2 * ((3 * w1 + 1) / 2))) $((2 * ((3 * h1 + 1) / 2)))" ] \
  || fail "at 150 % and Qt's scale 2 the window is ${w}x${h} device pixels"
python3 "$shapes" compare "$data/shape-plain" "$data/shape-scaled" 150 2 \
  || fail "the shape at 150 % and Qt's scale 2 is not the 100 % shape enlarged by both"
echo "PASS"
