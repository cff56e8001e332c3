#!/usr/bin/env bash
# The clipboard history of the real clock: another program (xclip) copies two texts and a
# picture; choosing the older text in the Clipboard submenu puts it back on the clipboard, where
# xclip reads it, without recording it again; a copy after that is recorded. The history files
# written at Exit show both histories, newest first.
# Run on an X server without a window manager (it starts openbox; ctest: on_display.sh); needs
# openbox, xclip, xdotool, xwininfo, xlogo and python3.
set -euo pipefail
hv=$1
data=$(mktemp -d)
# shellcheck source=tests/x11/clocksession.sh
. "$(dirname "$0")/clocksession.sh"

# xclip -quiet stays in the foreground, owning the clipboard until another program takes it.
copy() {
  xclip -selection clipboard -quiet "$@" >/dev/null 2>&1 &
  extra_pids+=($!)
  sleep 1 # the clock reads the new content when the X server tells it of the change
}

# A 7 x 5 PNG made here.
python3 - "$data/picture.png" <<'PY'
import struct, sys, zlib
w, h = 7, 5
rows = b''.join(b'\0' + b''.join(bytes([x * 36, y * 60, 200]) for x in range(w)) for y in range(h))
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) \
    + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b'')
open(sys.argv[1], 'wb').write(png)
PY

start_window_manager
write_settings 300 200 clipRecUse=1 clipRecCount=10 clipRecText=1 clipRecBitmap=1
start_clock
read -r x y _ _ < <(geometry)

open_menu() {
  xdotool mousemove $((x + 40)) $((y + 60)) sleep 0.3 click 3
  for _ in $(seq 1 30); do
    xwininfo -root -children | grep -q "\"hv\".*+$((x + 40))+$((y + 60)) " && { sleep 0.3; return 0; }
    sleep 0.1
  done
  fail "no menu opened at $((x + 40)),$((y + 60))"
}

printf 'first' | copy -i
printf 'second line\r\n' | copy -i
copy -t image/png -i "$data/picture.png"

# Clipboard > Text > item 1 (the older text).
open_menu
xdotool key Down sleep 0.2 key Right sleep 0.3 key Right sleep 0.3 key Down sleep 0.2 key Return
pasted=""
for _ in $(seq 1 20); do
  pasted=$(xclip -selection clipboard -o 2>/dev/null || true)
  [ "$pasted" = "first" ] && break
  sleep 0.1
done
[ "$pasted" = "first" ] || fail "the clipboard holds '$pasted' after choosing 'first' in the menu"

printf 'third' | copy -i

open_menu
xdotool key Up sleep 0.2 key Return # Exit
wait_for_exit || fail "Exit ended the clock with an error"

expect_file() {
  local name=$1 content=$2
  [ -f "$data/$name" ] || fail "$name was not written"
  [ "$(cat "$data/$name")" = "$(printf "$content")" ] || fail "$name holds '$(cat -A "$data/$name")'"
}
expect_file txt0001.dat 'third\r\n'
expect_file txt0002.dat 'first\r\n'
expect_file txt0003.dat 'second line\r\n'
[ ! -e "$data/txt0004.dat" ] || fail "a put-back was recorded again: txt0004.dat holds '$(cat "$data/txt0004.dat")'"
[ -f "$data/bmp0001.dat" ] || fail "the picture was not recorded"
[ ! -e "$data/bmp0002.dat" ] || fail "bmp0002.dat: more pictures than were copied"
size=$(python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(); print(d[:2].decode(), *struct.unpack('<ii', d[18:26]))" "$data/bmp0001.dat")
[ "$size" = "BM 7 5" ] || [ "$size" = "BM 7 -5" ] || fail "bmp0001.dat is not the 7 x 5 picture: $size"
echo "PASS"
