#!/usr/bin/env bash
# Time and peak memory of the clock's start-up and of `hvskin info` when a file they read is a
# named pipe or /dev/zero. Each run is cut off after LIMIT seconds; the clock's time is until its
# window is mapped. usage: special_files.sh HV HVSKIN [LIMIT]
set -euo pipefail
hv=$(realpath "$1")
hvskin=$(realpath "$2")
limit=${3:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/pipe.hm1"

elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

# Prints "SECONDS PEAK_MB OUTCOME" for a command run under /usr/bin/time.
measure() {
  local start end rc
  start=$(date +%s.%N)
  rc=0
  /usr/bin/time -f '%M' -o "$work/rss" timeout -s KILL "$limit" "$@" >/dev/null 2>&1 || rc=$?
  end=$(date +%s.%N)
  local outcome="exit $rc"
  [ "$rc" = 137 ] && outcome="killed after ${limit} s"
  printf '%s s, %d MB peak, %s\n' "$(elapsed "$start" "$end")" "$(( $(tail -n 1 "$work/rss") / 1024 ))" "$outcome"
}

# The clock: the time until its window shows, or the limit; then it is ended.
clock() {
  local data=$1 start shown="no window"
  start=$(date +%s.%N)
  QT_QPA_PLATFORM=xcb HV_DATA_DIR="$data" /usr/bin/time -f '%M' -o "$work/rss" "$hv" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 1 $((limit * 20))); do
    if xdotool search --onlyvisible --name '^Horvane$' >/dev/null 2>&1; then
      shown="window after $(elapsed "$start" "$(date +%s.%N)") s"
      break
    fi
    sleep 0.05
  done
  pkill -KILL -f "^$hv" || true
  wait "$pid" 2>/dev/null || true
  printf '%s, %d MB peak\n' "$shown" "$(( $(grep -E '^[0-9]+$' "$work/rss" | tail -n 1) / 1024 ))"
}

echo "hvskin info, named pipe:  $(measure "$hvskin" info "$work/pipe.hm1")"
echo "hvskin info, /dev/zero:   $(measure "$hvskin" info /dev/zero)"

mkdir "$work/pipe-list" "$work/zero-skin"
mkfifo "$work/pipe-list/s001Stan.dat"
printf '[data]\r\nskinFileMain=/dev/zero\r\n' > "$work/zero-skin/s003All.dat"
echo "hv, list file a pipe:     $(clock "$work/pipe-list")"
echo "hv, skin file /dev/zero:  $(clock "$work/zero-skin")"
