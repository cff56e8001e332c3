#!/usr/bin/env bash
# Time and peak memory of the clock's start-up and of `hvskin info` when a file they read is a
# named pipe or /dev/zero. Each run is cut off after LIMIT seconds; the clock's time is until its
# window is mapped. Peak memory is the process's own high-water mark (VmHWM), read while it runs.
# usage: special_files.sh HV HVSKIN [LIMIT]   (the clock needs an X server)
set -euo pipefail
hv=$(realpath "$1")
hvskin=$(realpath "$2")
limit=${3:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/pipe.hm1"

elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
hwm_mb() { awk '/^VmHWM/ { printf "%d", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || true; }

# Runs a command in the background; DONE_WHEN is a command that says it reached its goal (for a
# clock: its window shows). Prints "SECONDS, PEAK MB peak, OUTCOME".
watch() {
  local done_when=$1
  shift
  local start peak=0 now outcome=""
  start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 &
  local pid=$!
  while awk -v a="$start" -v b="$EPOCHREALTIME" -v l="$limit" 'BEGIN { exit !(b - a < l) }'; do
    local mb
    mb=$(hwm_mb "$pid")
    [ -n "$mb" ] && peak=$mb
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && outcome="exit 0" || outcome="exit $?"
      break
    fi
    if [ -n "$done_when" ] && $done_when; then
      outcome="window shown"
      break
    fi
    sleep 0.05
  done
  now=$EPOCHREALTIME
  if [ -z "$outcome" ]; then
    outcome="nothing after ${limit} s, killed"
  fi
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  printf '%s s, %s MB peak, %s\n' "$(elapsed "$start" "$now")" "$peak" "$outcome"
}

window_shown() { xdotool search --onlyvisible --name '^Horvane$' >/dev/null 2>&1; }

echo "hvskin info, named pipe:  $(watch "" "$hvskin" info "$work/pipe.hm1")"
echo "hvskin info, /dev/zero:   $(watch "" "$hvskin" info /dev/zero)"

mkdir "$work/pipe-list" "$work/zero-skin"
mkfifo "$work/pipe-list/s001Stan.dat"
printf '[data]\r\nskinFileMain=/dev/zero\r\n' > "$work/zero-skin/s003All.dat"
echo "hv, list file a pipe:     $(QT_QPA_PLATFORM=xcb HV_DATA_DIR="$work/pipe-list" watch window_shown "$hv")"
echo "hv, skin file /dev/zero:  $(QT_QPA_PLATFORM=xcb HV_DATA_DIR="$work/zero-skin" watch window_shown "$hv")"
