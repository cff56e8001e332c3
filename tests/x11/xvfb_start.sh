#!/usr/bin/env bash
# Starts the Xvfb the X11 tests share and writes "DISPLAY PID" to STATE for on_display.sh.
# usage: xvfb_start.sh STATE
set -euo pipefail
state=$1
# A server left behind by an interrupted run goes first.
"$(dirname "$0")/xvfb_stop.sh" "$state"

# -displayfd: the server takes the first free display itself and writes its number there once
# it accepts clients, so there is no race with other servers for a number. No -auth: local
# connections only, which is all the tests need. -noreset: by default the server resets when
# its last client leaves and drops whoever connects meanwhile (a clock started right after the
# one before it ended could not connect); on_display.sh cleans up between tests instead. The
# server keeps none of this script's output pipes open, so CTest does not wait for it.
: > "$state.fd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$state.fd" </dev/null >"$state.log" 2>&1 &
pid=$!
for _ in $(seq 1 150); do
  # A whole line (the number and its newline) means the server is ready.
  if tail -c 1 "$state.fd" | grep -q '^$'; then
    echo ":$(tr -d '\n' < "$state.fd") $pid" > "$state"
    rm -f "$state.fd"
    echo "Xvfb $(cut -d' ' -f1 "$state") (pid $pid)"
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
echo "FAIL: Xvfb did not start:" >&2
cat "$state.log" >&2
kill "$pid" 2>/dev/null || true
rm -f "$state.fd"
exit 1
