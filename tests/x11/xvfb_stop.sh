#!/usr/bin/env bash
# Stops the Xvfb that xvfb_start.sh started, if it still runs, and removes its files.
# usage: xvfb_stop.sh STATE
set -euo pipefail
state=$1
# Zombies count as gone: the server is no child of ours, so whoever adopted it reaps it.
running() { [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status"; }

if [ -s "$state" ]; then
  read -r _ pid < "$state"
  # After an interrupted run the pid may belong to something else by now.
  if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do
      running "$pid" || break
      sleep 0.1
    done
    if running "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
  fi
fi
rm -f "$state" "$state.fd" "$state.log"
