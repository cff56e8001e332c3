#!/usr/bin/env bash
# The message window under a window manager: its frame offers a close button only, it is
# centred with its frame on every show, Return is OK; while the modal options dialog is open a
# notice (Version) or an alarm comes up above the dialog and takes clicks. Writes screenshots of
# the message window in English and Japanese beside the build's clock folder. Run on an X server
# without a window manager (it starts openbox; ctest: on_display.sh); needs openbox, xdotool,
# xwd, xprop, xwininfo, xlogo and python3.
set -euo pipefail
hv=$1
data=$(mktemp -d)
here=$(dirname "$0")
shots=$(cd "$(dirname "$hv")/.." && pwd)/screenshots
# shellcheck source=tests/x11/clocksession.sh
. "$here/clocksession.sh"

# Frame of a managed window: "left top width height" from its client geometry and
# _NET_FRAME_EXTENTS (left, right, top, bottom).
# (xdotool's geometry of a framed window is off by the frame.)
client_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                           /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
frame_of() {
  local x y w h l r t b
  read -r x y w h < <(client_of "$1")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# The frame of the window centred on the 1920x1080 screen (openbox, no panel: the work area).
centred() {
  local fx fy fw fh
  read -r fx fy fw fh < <(frame_of "$1")
  local dx=$((fx + fw / 2 - 960)) dy=$((fy + fh / 2 - 540))
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || { echo "frame $fx,$fy ${fw}x$fh is off the centre by $dx,$dy" >&2; return 1; }
}

screenshot() {
  local frame
  frame=$(xwininfo -tree -id "$1" | awk '/Parent window id:/ { print $4 }')
  mkdir -p "$shots"
  xwd -silent -id "$frame" > "$data/shot.xwd"
  python3 "$here/xwd2png.py" "$data/shot.xwd" "$shots/$2" || fail "the screenshot $2 could not be written"
}

# A second argument "alarm": the message offers Snooze too.
click_ok() {
  local x y w h
  read -r x y w h < <(client_of "$1")
  # OK is centred, 8 px above the bottom, 25 px high; beside Snooze (8 px right of OK, as wide
  # in English) the pair is centred, so OK's middle is 4 + 75 / 2 px left of the window's.
  local middle=$((x + w / 2))
  [ "${2:-}" = alarm ] && middle=$((middle - 42))
  xdotool mousemove "$middle" $((y + h - 20)) click 1
}

# Alarms of a timer record: two shows of the message, each closed by a key.
check_alarm_messages() {
  local lang=$1 caption=$2 n msg
  for n in 1 2; do
    wait_seconds 20 shown "$caption" || fail "$lang: alarm $n showed no message"
    msg=$(found "$caption")
    sleep 0.3
    xprop -id "$msg" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE \
      || fail "$lang: the message cannot be closed from its frame"
    ! xprop -id "$msg" _NET_WM_ALLOWED_ACTIONS | grep -Eq '_NET_WM_ACTION_(MINIMIZE|MAXIMIZE)' \
      || fail "$lang: the message's frame offers more than closing: $(xprop -id "$msg" _NET_WM_ALLOWED_ACTIONS)"
    centred "$msg" || fail "$lang: show $n of the message is not centred with its frame"
    [ "$(xdotool getactivewindow)" = "$msg" ] || fail "$lang: the message did not take the keyboard"
    [ "$n" = 1 ] && screenshot "$msg" "message-$lang.png"
    xdotool key Return
    wait_until gone "$caption" || fail "$lang: Return did not close the message"
  done
}

start_window_manager

for lang in en ja; do
  if [ "$lang" = en ]; then
    langfile=$(dirname "$hv")/lang_hv_english.str caption='^Standard timer \(No\. [12]\)$'
  else
    langfile=$(dirname "$hv")/lang_hv_japanese.str caption='^標準 タイマー \(No\.[12]\)$'
  fi
  # Due after the clock has surely started, a sanitizer build on a slow machine included, and
  # far enough apart that the first message is checked and closed before the second alarm.
  { record_in 7 one; record_in 17 two; } > "$data/s001Stan.dat"
  write_settings 300 200 hvSaveLimit=0 "langFileName=$langfile"
  start_clock
  check_alarm_messages "$lang" "$caption"
  kill -TERM "$pid"
  wait_for_exit || fail "the clock did not end cleanly"
done

# The options dialog over a clock that stays on top: notices come up above it.
# Due once the Version notice has surely gone.
record_in 15 three > "$data/s001Stan.dat"
write_settings 300 200 hvSaveLimit=0 frmTopCheck=1
start_clock
open_options Options
# Version is the last control of the dialog: one step back from the first.
xdotool key --window "$dialog" shift+Tab sleep 0.2 key --window "$dialog" space
wait_until shown '^Version$' || fail "Version showed no notice"
notice=$(found '^Version$')
sleep 0.3
above "$notice" "$dialog" || fail "the Version notice is below the options dialog: $(stacking)"
click_ok "$notice"
wait_until gone '^Version$' || fail "a click on OK did not close the Version notice"
shown '^Options$' || fail "the options dialog went with the notice"

wait_until shown '^Standard timer' || wait_until shown '^Standard timer' \
  || fail "the alarm while the options dialog is open showed no message"
msg=$(found '^Standard timer')
sleep 0.3
above "$msg" "$dialog" || fail "the alarm's message is below the options dialog: $(stacking)"
click_ok "$msg" alarm
wait_until gone '^Standard timer' || fail "a click on OK did not close the alarm's message"
echo "PASS (screenshots in $shots)"
