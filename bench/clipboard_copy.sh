#!/usr/bin/env bash
# What copying large things costs the running clock: another program (xclip) copies a 4K
# screenshot, a 50 MB text and an 8000 x 8000 picture in turn, on an Xvfb server. For each copy
# the clock's CPU time (user + system, 10 ms steps) and its memory after it are printed, with
# the time a plain X client (xclip -o) needs to read the same content over X11, which the clock
# waits for as well. Ends with the clock's peak memory.
# usage: bench/clipboard_copy.sh HV_BINARY
set -euo pipefail
hv=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The pictures, made here: PNG rows of a gradient with stripes, and a one-bit 8000 x 8000 plane.
python3 - "$work" <<'PY'
import struct, sys, zlib
def png(path, w, h, depth, colour, rows):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, depth, colour, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(b''.join(rows), 6)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)
stripe = bytes(range(256)) * 45
png(sys.argv[1] + '/screen4k.png', 3840, 2160, 8, 2,
    (b'\0' + (bytes([y % 256, 90, 200]) * 1920 + stripe[y % 7:y % 7 + 5760]) for y in range(2160)))
png(sys.argv[1] + '/huge8000.png', 8000, 8000, 1, 0, (b'\0' + b'\xff' * 1000 for _ in range(8000)))
PY
head -c $((50 << 20)) /dev/zero | tr '\0' 'x' > "$work/text50mb.txt"

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  hv=$1; work=$2
  cpu_ms() { awk "{ print (\$14 + \$15) * 10 }" "/proc/$1/stat"; }
  rss_mb() { awk -v f="$2" "\$1 == f { printf \"%.1f\", \$2 / 1024 }" "/proc/$1/status"; }
  HV_DATA_DIR=$work QT_QPA_PLATFORM=xcb "$hv" 2>/dev/null & hvpid=$!
  sleep 3
  echo "idle clock: RSS $(rss_mb $hvpid VmRSS:) MB"
  copy() {
    local name=$1 settle=$2
    shift 2
    local before=$(cpu_ms $hvpid)
    xclip -selection clipboard -quiet "$@" >/dev/null 2>&1 & local xpid=$!
    sleep "$settle"
    local spent=$(( $(cpu_ms $hvpid) - before ))
    local start=$(date +%s%N)
    xclip -selection clipboard -o -t "$(case $name in text*) echo UTF8_STRING;; *) echo image/png;; esac)" > /dev/null
    local read_ms=$(( ($(date +%s%N) - start) / 1000000 ))
    echo "$name: clock CPU ${spent} ms, RSS after $(rss_mb $hvpid VmRSS:) MB; xclip -o reads it in ${read_ms} ms"
    kill $xpid 2>/dev/null || true
    wait $xpid 2>/dev/null || true
  }
  copy screen4k.png 3 -t image/png -i "$work/screen4k.png"
  copy text50mb.txt 6 -i "$work/text50mb.txt"
  copy huge8000.png 3 -t image/png -i "$work/huge8000.png"
  echo "clock peak RSS $(rss_mb $hvpid VmHWM:) MB"
  kill $hvpid; wait $hvpid || true
' _ "$hv" "$work"
