#!/usr/bin/env bash
# CPU time and peak memory of the idle clock beside xclock -update 1, both running at once on
# one Xvfb server. CPU time is counted over SECONDS after a 5 s warm-up, so start-up is left out;
# the peak memory is the whole run's. usage: bench/idle_cpu.sh HV_BINARY [SECONDS]
set -euo pipefail
hv=$(realpath "$1")
secs=${2:-60}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  secs=$1; hv=$2; data=$3
  cpu() { awk "{ print \$14 + \$15 }" "/proc/$1/stat"; }
  peak() { awk "/VmHWM/ { printf \"%.1f\", \$2 / 1024 }" "/proc/$1/status"; }
  HV_DATA_DIR=$data QT_QPA_PLATFORM=xcb "$hv" 2>/dev/null & hvpid=$!
  xclock -update 1 & xpid=$!
  sleep 5
  hv0=$(cpu $hvpid); x0=$(cpu $xpid)
  sleep "$secs"
  hv1=$(cpu $hvpid); x1=$(cpu $xpid)
  hz=$(getconf CLK_TCK)
  printf "hv      %5.2f s CPU in %s s idle, peak RSS %s MB\n" "$(echo "($hv1 - $hv0) / $hz" | bc -l)" "$secs" "$(peak $hvpid)"
  printf "xclock  %5.2f s CPU in %s s idle, peak RSS %s MB\n" "$(echo "($x1 - $x0) / $hz" | bc -l)" "$secs" "$(peak $xpid)"
  kill $hvpid $xpid
' _ "$secs" "$hv" "$data"
