#!/usr/bin/env bash
# The options dialog of the real clock under a window manager: the skin's Opt button opens it,
# each page is photographed for the user guide (PNG files in screenshots/ beside the build's
# clock folder), and OK closes it and saves what was changed. Run on an X server without a
# window manager (it starts openbox; ctest: on_display.sh); needs openbox, xdotool, xwd, xprop,
# xlogo and python3.
set -euo pipefail
hv=$1
data=$(mktemp -d)
shots=$(cd "$(dirname "$hv")/.." && pwd)/screenshots
here=$(dirname "$0")
# shellcheck source=tests/x11/clocksession.sh
. "$here/clocksession.sh"

start_window_manager
write_settings 300 200 hvSaveLimit=0 popMoveCount=0
start_clock
open_options Options

mkdir -p "$shots"
pages=(standard periodical schedule countdown launcher clipboard skin language custom)
for i in "${!pages[@]}"; do
  [ "$i" -gt 0 ] && xdotool key --window "$dialog" ctrl+Tab
  sleep 0.4
  xwd -silent -id "$dialog" > "$data/page.xwd"
  python3 "$here/xwd2png.py" "$data/page.xwd" "$shots/options-$((i + 1))-${pages[$i]}.png" \
    || fail "the screenshot of the ${pages[$i]} page could not be written"
done

# On the custom page: into its first radio group, one down (popMoveCount 1), Enter is OK. The
# dialog goes on the key's press, so sending its release may find no window: what counts is
# checked below.
xdotool key --window "$dialog" Tab sleep 0.2 key --window "$dialog" Down sleep 0.2
xdotool key --window "$dialog" Return 2>/dev/null || true
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name '^Options$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Options$' >/dev/null 2>&1 && fail "OK did not close the dialog"
grep -q $'^popMoveCount=1\r$' "$data/s003All.dat" || { cat "$data/s003All.dat" >&2; fail "OK did not save popMoveCount=1"; }
echo "PASS ($(ls "$shots" | wc -l) screenshots in $shots)"
