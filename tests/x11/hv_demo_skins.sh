#!/usr/bin/env bash
# Every demo skin the build makes (skins/*.hm1 beside the clock), named by skinFileMain, is what
# the real clock shows under a window manager: a window of the skin's size whose pixels are the
# frame `hvskin render` draws of that skin at the time shown. Each is photographed into
# screenshots/<skin>.png of the build folder. Run on an X server without a window manager (it
# starts openbox; ctest: on_display.sh); needs openbox, xdotool, xwd, xprop, xlogo and python3.
# usage: hv_demo_skins.sh HV HVSKIN
set -euo pipefail
hv=$1
hvskin=$2
data=$(mktemp -d)
here=$(dirname "$0")
shots=$(cd "$(dirname "$hv")/.." && pwd)/screenshots
# shellcheck source=tests/x11/clocksession.sh
. "$here/clocksession.sh"
own_runtime_dir "$data"

skins=("$(dirname "$hv")"/skins/*.hm1)
[ -f "${skins[0]}" ] || fail "the build made no demo skin in $(dirname "$hv")/skins"
start_window_manager
mkdir -p "$shots"
for skin in "${skins[@]}"; do
  name=$(basename "$skin" .hm1)
  write_settings 300 200 "skinFileMain=$skin"
  start_clock
  # The frame on the screen is of this second or, just after a tick, the one before.
  early=$(date '+%Y-%m-%d %H:%M:%S')
  xwd -silent -id "$wid" > "$data/$name.xwd"
  late=$(date '+%Y-%m-%d %H:%M:%S')
  frames=()
  for at in "$(date -d "$early 1 second ago" '+%Y-%m-%d %H:%M:%S')" "$early" "$late"; do
    frame=$data/$name-${#frames[@]}.png
    "$hvskin" render "$skin" --at "$at" -o "$frame" >/dev/null 2>&1 || fail "hvskin did not render $name at $at"
    frames+=("$frame")
  done
  python3 "$here/xwd2png.py" "$data/$name.xwd" "$shots/$name.png" || fail "the screenshot of $name could not be written"
  match=$(python3 "$here/skinmatch.py" "$data/$name.xwd" "${frames[@]}") \
    || fail "the clock does not show the skin $name as hvskin renders it: $match"
  echo "$name: $match pixels differ"
  kill -TERM "$pid"
  wait_for_exit || fail "the clock did not end cleanly with $name"
done
echo "PASS (${#skins[@]} demo skins, screenshots in $shots)"
