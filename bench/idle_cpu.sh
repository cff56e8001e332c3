#!/usr/bin/env bash
# CPU time, wake-ups and peak memory of the idle clock beside xclock -update 1 and a bare Qt
# window that changes as often as the clock's blinking colon, all running at once on one Xvfb
# server. A second clock ("hvlists") runs with 3 x 10,000 timer records that do not fire during
# the run: an idle timer engine must not wake the clock more often. A third ("hvzoom") shows its
# skin at 200 %, beside the plain one. CPU time (perf's task-clock) and context switches are counted over SECONDS after a 5 s
# warm-up, so start-up is left out; the peak memory is the whole run's.
# usage: bench/idle_cpu.sh HV_BINARY [SECONDS] [BARE_WINDOW_BINARY]
set -euo pipefail
hv=$(realpath "$1")
secs=${2:-60}
bare=${3:-}
[ -n "$bare" ] && bare=$(realpath "$bare")
data=$(mktemp -d)
lists=$(mktemp -d)
zoom=$(mktemp -d)
trap 'rm -rf "$data" "$lists" "$zoom"' EXIT
printf '[data]\r\nskinZoom=200\r\n' > "$zoom/s003All.dat"

# Standard records twelve hours away, periodical ones between 03:00 and 04:00 at other hours,
# schedule records in 2030: full lists, none due now.
hour=$(( (10#$(date +%H) + 12) % 24 ))
quiet=$(( 10#$(date +%H) == 3 ? 13 : 3 ))
awk -v h="$hour" 'BEGIN { for (i = 0; i < 10000; i++)
  printf "1111111_0_%02d_%02d_%02d_0_00_01_0000_0043_0000_\r\n", h, int(i / 60) % 60, i % 60 }' > "$lists/s001Stan.dat"
awk -v h="$quiet" 'BEGIN { for (i = 0; i < 10000; i++)
  printf "1111111_0_%02d_00_%02d_30_0060_00_01_0000_0049_0000_\r\n", h, h }' > "$lists/s001Peri.dat"
awk 'BEGIN { for (i = 0; i < 10000; i++)
  printf "1_0_2030_01_%02d_%02d_%02d_00_00_01_0000_0046_0000_\r\n", 1 + i % 28, int(i / 28) % 24, i % 60 }' > "$lists/s002Sche.dat"

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  secs=$1; hv=$2; data=$3; bare=$4; lists=$5; zoom=$6
  # Wake-ups are the voluntary context switches of all threads: perf also counts the times the
  # scheduler took the processor away, which says nothing about how often the program wakes.
  voluntary() { cat /proc/"$1"/task/*/status | awk "/^voluntary_ctxt_switches/ { n += \$2 } END { print n }"; }
  measure() {
    local before stat
    before=$(voluntary "$2")
    stat=$(perf stat -x, -e task-clock,context-switches -p "$2" -- sleep "$secs" 2>&1)
    echo "$stat" | awk -F, -v name="$1" -v secs="$secs" -v woke=$(( $(voluntary "$2") - before )) "
          /task-clock/ { cpu = \$1 } /context-switches/ { switches = \$1 }
          END { printf \"%-7s %7.1f ms CPU in %s s, %s wake-ups (%s switches): %.1f ms a minute, %.3f ms per wake-up\n\",
                name, cpu, secs, woke, switches, cpu * 60 / secs, (woke > 0 ? cpu / woke : 0) }" > "$data/$1.txt"
  }
  peak() { awk -v name="$1" "/VmHWM/ { printf \"%-7s peak RSS %.1f MB\n\", name, \$2 / 1024 }" "/proc/$2/status"; }
  HV_DATA_DIR=$data QT_QPA_PLATFORM=xcb "$hv" 2>/dev/null & hvpid=$!
  HV_DATA_DIR=$lists QT_QPA_PLATFORM=xcb "$hv" 2>/dev/null & lpid=$!
  HV_DATA_DIR=$zoom QT_QPA_PLATFORM=xcb "$hv" 2>/dev/null & zpid=$!
  xclock -update 1 & xpid=$!
  names="hv hvzoom hvlists xclock"
  if [ -n "$bare" ]; then QT_QPA_PLATFORM=xcb "$bare" 2>/dev/null & bpid=$!; names="$names bare"; fi
  sleep 5
  measure hv $hvpid & m1=$!
  measure hvlists $lpid & m4=$!
  measure hvzoom $zpid & m5=$!
  measure xclock $xpid & m2=$!
  [ -n "$bare" ] && { measure bare $bpid & m3=$!; }
  wait $m1 $m2 $m4 $m5 ${m3:-}
  for n in $names; do cat "$data/$n.txt"; done
  peak hv $hvpid; peak hvzoom $zpid; peak hvlists $lpid; peak xclock $xpid
  [ -n "$bare" ] && peak bare $bpid
  kill $hvpid $lpid $zpid $xpid ${bpid:-} 2>/dev/null || true
  wait # the clocks save their settings as they end
' _ "$secs" "$hv" "$data" "$bare" "$lists" "$zoom"
