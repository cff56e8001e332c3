#!/usr/bin/env bash
# CPU time, wake-ups and peak memory of the idle clock beside xclock -update 1 and a bare Qt
# window that changes as often as the clock's blinking colon, all running at once on one Xvfb
# server. CPU time (perf's task-clock) and context switches are counted over SECONDS after a 5 s
# warm-up, so start-up is left out; the peak memory is the whole run's.
# usage: bench/idle_cpu.sh HV_BINARY [SECONDS] [BARE_WINDOW_BINARY]
set -euo pipefail
hv=$(realpath "$1")
secs=${2:-60}
bare=${3:-}
[ -n "$bare" ] && bare=$(realpath "$bare")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  secs=$1; hv=$2; data=$3; bare=$4
  measure() {
    perf stat -x, -e task-clock,context-switches -p "$2" -- sleep "$secs" 2>&1 \
      | awk -F, -v name="$1" -v secs="$secs" "
          /task-clock/ { cpu = \$1 } /context-switches/ { wakes = \$1 }
          END { printf \"%-7s %7.1f ms CPU in %s s, %s wake-ups: %.1f ms a minute, %.3f ms per wake-up\n\",
                name, cpu, secs, wakes, cpu * 60 / secs, (wakes > 0 ? cpu / wakes : 0) }" > "$data/$1.txt"
  }
  peak() { awk -v name="$1" "/VmHWM/ { printf \"%-7s peak RSS %.1f MB\n\", name, \$2 / 1024 }" "/proc/$2/status"; }
  HV_DATA_DIR=$data QT_QPA_PLATFORM=xcb "$hv" 2>/dev/null & hvpid=$!
  xclock -update 1 & xpid=$!
  names="hv xclock"
  if [ -n "$bare" ]; then QT_QPA_PLATFORM=xcb "$bare" 2>/dev/null & bpid=$!; names="$names bare"; fi
  sleep 5
  measure hv $hvpid & m1=$!
  measure xclock $xpid & m2=$!
  [ -n "$bare" ] && { measure bare $bpid & m3=$!; }
  wait $m1 $m2 ${m3:-}
  for n in $names; do cat "$data/$n.txt"; done
  peak hv $hvpid; peak xclock $xpid
  [ -n "$bare" ] && peak bare $bpid
  kill $hvpid $xpid ${bpid:-} 2>/dev/null || true
' _ "$secs" "$hv" "$data" "$bare"
