#!/usr/bin/env bash
# CPU time and peak memory of the idle clock beside xclock -update 1, both running at once on
# one Xvfb server. CPU time (perf's task-clock) is counted over SECONDS after a 5 s warm-up, so
# start-up is left out; the peak memory is the whole run's.
# usage: bench/idle_cpu.sh HV_BINARY [SECONDS]
set -euo pipefail
hv=$(realpath "$1")
secs=${2:-60}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  secs=$1; hv=$2; data=$3
  measure() {
    perf stat -x, -e task-clock,context-switches -p "$2" -- sleep "$secs" 2>&1 \
      | awk -F, -v name="$1" -v secs="$secs" "
          /task-clock/ { cpu = \$1 } /context-switches/ { wakes = \$1 }
          END { printf \"%-7s %7.1f ms CPU in %s s idle, %s context switches\n\", name, cpu, secs, wakes }"
  }
  HV_DATA_DIR=$data QT_QPA_PLATFORM=xcb "$hv" 2>/dev/null & hvpid=$!
  xclock -update 1 & xpid=$!
  sleep 5
  measure hv $hvpid > "$data/hv.txt" &
  measure xclock $xpid
  wait %3
  cat "$data/hv.txt"
  awk "/VmHWM/ { printf \"hv peak RSS %.1f MB\n\", \$2 / 1024 }" /proc/$hvpid/status
  awk "/VmHWM/ { printf \"xclock peak RSS %.1f MB\n\", \$2 / 1024 }" /proc/$xpid/status
  kill $hvpid $xpid
' _ "$secs" "$hv" "$data"
