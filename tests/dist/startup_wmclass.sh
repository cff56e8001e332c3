#!/usr/bin/env bash
# A desktop ties a program's windows to its entry by StartupWMClass: each program's window must
# carry that class, and the entry's Exec must name that program. Starts each program on an X
# server without a window manager (ctest: on_display.sh); needs xdotool and xprop.
# usage: startup_wmclass.sh ENTRY.desktop PROGRAM [ENTRY.desktop PROGRAM]...
set -euo pipefail
home=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$home"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The value of KEY in the entry's main group.
entry_key() {
  awk -F= -v key="$2" '/^\[/ { main = ($0 == "[Desktop Entry]") }
                       main && $1 == key { sub(/^[^=]*=/, ""); print; exit }' "$1"
}

while [ $# -ge 2 ]; do
  entry=$1 program=$2
  shift 2
  name=$(basename "$entry")
  wanted=$(entry_key "$entry" StartupWMClass)
  [ -n "$wanted" ] || fail "$name has no StartupWMClass"
  exec_word=$(entry_key "$entry" Exec | awk '{ print $1 }')
  [ "$exec_word" = "$(basename "$program")" ] || fail "$name runs '$exec_word', not $program"

  # A home and a data folder of their own: nothing of the user's is read or written.
  QT_QPA_PLATFORM=xcb HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    HV_DATA_DIR=$home/clock "$program" >"$home/out.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 1 150); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || { cat "$home/out.log" >&2; fail "$(basename "$program") ended without a window"; }
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window of $(basename "$program") within 15 s"
  # WM_CLASS(STRING) = "instance", "class"
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
  [ "$class" = "$wanted" ] || fail "$(basename "$program") has the window class '$class'; $name says '$wanted'"
  echo "$name: $(basename "$program") windows are of class '$class'"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
done
[ $# -eq 0 ] || fail "usage: startup_wmclass.sh ENTRY.desktop PROGRAM [ENTRY.desktop PROGRAM]..."
