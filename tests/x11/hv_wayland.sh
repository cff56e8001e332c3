#!/usr/bin/env bash
# Under a Wayland desktop the clock goes through XWayland, where it can place its window: started
# with WAYLAND_DISPLAY and DISPLAY set and no Qt platform chosen, its window is an X window of
# XWayland's with the skin's size, and a later start hands its skin file over there too.
# Starts its own headless weston with the XWayland module (no X server of its own needed);
# needs weston, xwayland and xwininfo.
set -euo pipefail
hv=$1
skin=$(cd "$(dirname "$0")" && pwd)/blue_skin.hm1
scratch=$(mktemp -d)
chmod 700 "$scratch"
weston_pid=""
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# As a Wayland session has it: Qt on its own would take its Wayland platform.
export XDG_RUNTIME_DIR=$scratch XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP
# XWayland's socket goes where X servers keep theirs; a machine that never ran one has no folder.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
weston --backend=headless-backend.so --shell=desktop-shell.so --xwayland --no-config --socket=hv-wayland \
  --width=1920 --height=1080 --idle-time=0 >"$scratch/weston.log" 2>&1 </dev/null &
weston_pid=$!
display=""
for _ in $(seq 1 100); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$scratch/weston.log")
  [ -n "$display" ] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston ended: $(tail -5 "$scratch/weston.log")"
  sleep 0.1
done
[ -n "$display" ] || fail "weston offers no XWayland display: $(tail -5 "$scratch/weston.log")"
export WAYLAND_DISPLAY=hv-wayland DISPLAY=$display

# The clock's top window on XWayland's display as "WIDTHxHEIGHT", empty while there is none.
x_window_size() {
  xwininfo -root -tree 2>/dev/null | sed -n 's/.*"Horvane": ("hv" "Horvane")  \([0-9]*x[0-9]*\)+.*/\1/p' | head -n 1
}
wait_size() {
  for _ in $(seq 1 100); do
    [ "$(x_window_size)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

data=$scratch/data
mkdir "$data"
HV_DATA_DIR="$data" "$hv" 2>"$scratch/clock.err" &
pid=$!
wait_size 170x85 \
  || fail "no 170x85 clock window on XWayland's $display (it shows \"$(x_window_size)\"): $(cat "$scratch/clock.err")"

rc=0
HV_DATA_DIR="$data" timeout 20 "$hv" "$skin" 2>"$scratch/err" || rc=$?
[ "$rc" = 0 ] || fail "handing over the skin exited with $rc: $(cat "$scratch/err")"
wait_size 120x60 || fail "the clock shows \"$(x_window_size)\", not the handed skin's 120x60"

kill -TERM "$pid"
wait "$pid" || fail "the clock did not end cleanly: $(cat "$scratch/clock.err")"
pid=""
echo "PASS"
