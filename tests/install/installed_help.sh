#!/usr/bin/env bash
# The installed clock's Help button opens the installed guide: `cmake --install` of the build into
# a fresh prefix, the clock started from there as a user starts it (a fresh home folder, no data
# folder given), its options dialog opened from the built-in skin's Opt button and Help pressed,
# once with the English and once with the Japanese language file. Qt hands a local file to
# xdg-open from PATH, so a recording stand-in lies first on PATH; what it was given must be the
# installed page. Run on an X server without a window manager (it starts openbox; ctest:
# on_display.sh); needs openbox, xdotool, xprop and xlogo.
# usage: installed_help.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
data=$(mktemp -d)
here=$(cd "$(dirname "$0")/../x11" && pwd)
# shellcheck source=tests/x11/clocksession.sh
. "$here/clocksession.sh"
own_runtime_dir "$data"

prefix=$data/prefix
cmake --install "$build" --prefix "$prefix" > "$data/install.log" || { cat "$data/install.log" >&2; fail "cmake --install failed"; }
help=$(cd "$prefix/share/horvane/help" && pwd -P)

mkdir -p "$data/bin"
cat > "$data/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" >> "$data/opened"
OPENER
chmod +x "$data/bin/xdg-open"

start_window_manager

# Presses Help in the options dialog titled $1 of the installed clock with the language file $2
# (a name in the installed share folder), and expects the opener to be given the page $3.
press_help() {
  local title=$1 language=$2 page=$3 home=$data/home-$2 opened
  mkdir -p "$home/.config/horvane"
  printf '[data]\r\nlangFileName=%s\r\nhvSaveLimit=0\r\n' "$prefix/share/horvane/$language" > "$home/.config/horvane/s003All.dat"
  rm -f "$data/opened"
  env -u HV_DATA_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_DATA_DIRS HOME="$home" PATH="$data/bin:$PATH" \
    LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=xcb "$prefix/bin/hv" &
  pid=$!
  wid=""
  for _ in $(seq 1 100); do
    wid=$(xdotool search --onlyvisible --pid "$pid" --name '^Horvane$' 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the installed clock ended at its start"
    sleep 0.1
  done
  [ -n "$wid" ] || fail "the installed clock's window did not appear"
  sleep 0.5
  open_options "$title"

  # Help is the third of the dialog's buttons: OK, Cancel, Help, Version, the last in the focus
  # chain, so two steps back from the first control reach it.
  xdotool key --window "$dialog" shift+Tab sleep 0.2 key --window "$dialog" shift+Tab sleep 0.2 key --window "$dialog" space
  wait_until test -s "$data/opened" || fail "Help ($language) handed nothing to xdg-open"
  sleep 0.3
  opened=$(cat "$data/opened")
  [ "$opened" = "file://$help/$page" ] || fail "Help ($language) opened '$opened', not file://$help/$page"

  kill -TERM "$pid"
  wait_for_exit || fail "the installed clock ended with an error"
}

press_help Options lang_hv_english.str index.html
press_help オプション lang_hv_japanese.str index.ja.html
echo "PASS"
