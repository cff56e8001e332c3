#!/usr/bin/env bash
# The skin editor under a window manager: it starts on a work file with an analog clock, the
# preview opens beside it, each part dialog opens from its button right below the main window,
# and the main window, the preview and every dialog are photographed for the user guide (PNG files in screenshots/ of the build folder). Run on an X server without
# a window manager (it starts openbox; ctest: on_display.sh); needs openbox, xdotool, xwd, xprop,
# xwininfo, xlogo and python3.
set -euo pipefail
hs=$1
data=$(mktemp -d)
shots=$(cd "$(dirname "$hs")/../.." && pwd)/screenshots
here=$(dirname "$0")
# shellcheck source=tests/x11/clocksession.sh
. "$here/clocksession.sh"

wait_window() {
  local name=$1 found=""
  for _ in $(seq 1 100); do
    found=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && break
    sleep 0.1
  done
  echo "$found"
}

# The outer frame of a managed window: left top width height.
frame() {
  local info extents left right top bottom
  info=$(xwininfo -id "$1")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  local x y w h
  x=$(awk '/Absolute upper-left X/ { print $4 }' <<< "$info")
  y=$(awk '/Absolute upper-left Y/ { print $4 }' <<< "$info")
  w=$(awk '/Width:/ { print $2 }' <<< "$info")
  h=$(awk '/Height:/ { print $2 }' <<< "$info")
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

shoot() {
  xwd -silent -id "$1" > "$data/shot.xwd"
  python3 "$here/xwd2png.py" "$data/shot.xwd" "$shots/$2.png" || fail "the screenshot $2 could not be written"
}

# From the analog clock dialog: its first clock's hands button (after the mode, x, y, width and
# height fields) opens the hands editor, centred on the screen; a click on the minute chip's
# swatch opens the colour dialog. The hands editor is photographed; both are closed with Escape.
hands_and_colours() {
  local alg1=$1 hands colour x y w h
  xdotool key Tab Tab Tab Tab Tab space
  hands=$(wait_window '^アナログ時計\.１の針に関する設定$')
  [ -n "$hands" ] || fail "the hands button opened no hands editor"
  xdotool windowactivate --sync "$hands" 2>/dev/null || true
  sleep 0.4
  read -r x y w h < <(frame "$hands")
  [ $((x + w / 2 - 960)) -le 1 ] && [ $((960 - x - w / 2)) -le 1 ] || fail "the hands editor is not centred ($x,$y ${w}x$h)"
  shoot "$hands" hs_create-hands
  # The minute chip's swatch lies at 342,307 (48 x 16) in the editor's client area.
  local info
  info=$(xwininfo -id "$hands")
  x=$(awk '/Absolute upper-left X/ { print $4 }' <<< "$info")
  y=$(awk '/Absolute upper-left Y/ { print $4 }' <<< "$info")
  xdotool mousemove $((x + 366)) $((y + 315)) sleep 0.2 click 1
  colour=$(wait_window '^色の設定$')
  [ -n "$colour" ] || fail "the swatch opened no colour dialog"
  xdotool windowactivate --sync "$colour" 2>/dev/null || true
  sleep 0.4
  xdotool key Escape
  sleep 0.3
  xdotool search --onlyvisible --name '^色の設定$' >/dev/null 2>&1 && fail "Escape left the colour dialog open"
  xdotool windowactivate --sync "$hands" 2>/dev/null || true
  xdotool key Escape
  sleep 0.3
  xdotool search --onlyvisible --name '^アナログ時計\.１の針に関する設定$' >/dev/null 2>&1 && fail "Escape left the hands editor open"
  xdotool windowactivate --sync "$alg1" 2>/dev/null || true
}

start_window_manager
mkdir -p "$shots"
# A skin with an analog clock on a plain background, its bitmap beside the work file.
cp "$here/analog.hs1" "$data/"
python3 - "$data/analog-back.bmp" <<'PY'
import struct, sys
w = h = 200
row = bytes([200, 170, 120]) * w
data = row * h
head = b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54)
head += struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
open(sys.argv[1], 'wb').write(head + data)
PY
(cd "$data" && QT_QPA_PLATFORM=xcb exec "$hs" analog.hs1) &
pid=$!
main=$(wait_window '^Horvane Skin Create !!$')
[ -n "$main" ] || fail "the editor's window did not appear"
xdotool windowactivate --sync "$main" 2>/dev/null || true
sleep 0.5
shoot "$main" hs_create-main
read -r mx my mw mh < <(frame "$main")

# Ctrl+P shows the skin as the clock will draw it, beside the main window.
xdotool key ctrl+p
preview=$(wait_window '^プレビュー$')
[ -n "$preview" ] || fail "Ctrl+P opened no preview"
sleep 0.8
read -r px _ _ _ < <(frame "$preview")
# Within a pixel: Qt's idea of the frame's right border can differ from the window manager's.
[ "$px" -ge $((mx + mw - 1)) ] || fail "the preview ($px) is not to the right of the main window ($mx + $mw)"
shoot "$preview" hs_create-preview
xdotool windowactivate --sync "$main" 2>/dev/null || true
sleep 0.3

# Keyboard only: the first part button has the focus, Space opens its dialog, Escape closes it,
# Tab goes on to the next button that has a dialog.
captions=('^bmp\.1$' '^bmp\.2$' '^bmp\.3$' '^Bitmap の設定$' '^メイン画面の背景の設定$' '^数字を描画するための設定$'
  '^文字、または記号を描画するための設定$' '^アナログ時計$' '^カウントダウン・タイマー動作時に描画するための設定$'
  '^ショート・キーの設定$' '^情報の設定$')
names=(bmp1 bmp2 bmp3 bmps back cnt1 str1 alg1 cunt skey info)
for i in "${!names[@]}"; do
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key space
  dialog=$(wait_window "${captions[$i]}")
  [ -n "$dialog" ] || fail "the ${names[$i]} dialog did not open"
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  sleep 0.4
  read -r dx dy _ _ < <(frame "$dialog")
  [ "$dx" -eq "$mx" ] && [ "$dy" -eq $((my + mh)) ] \
    || fail "the ${names[$i]} dialog sits at $dx,$dy, not below the main window ($mx,$my ${mw}x$mh)"
  shoot "$dialog" "hs_create-${names[$i]}"
  [ "${names[$i]}" = alg1 ] && hands_and_colours "$dialog"
  xdotool key Escape
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "${captions[$i]}" >/dev/null 2>&1 || break
    sleep 0.1
  done
  xdotool search --onlyvisible --name "${captions[$i]}" >/dev/null 2>&1 && fail "Escape left the ${names[$i]} dialog open"
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key Tab
  sleep 0.2
done
echo "PASS (main window, preview, ${#names[@]} dialogs and the hands editor in $shots)"
