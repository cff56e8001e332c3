# Shared by the X11 session tests: start the real clock on a data folder, find its window,
# read its geometry, wait for it to end. Sourced; expects $hv and $data to be set.

pid=""
extra_pids=()

# A desktop session has one; without it Qt says so on standard error, which is not the clock's
# line. Made in the given folder when the environment has none.
own_runtime_dir() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$1/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
  fi
}

cleanup() {
  # The clock saves its files when it ends: let it finish before its folder goes.
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  # The X server is shared with the next test, which may expect no window manager.
  for p in "${extra_pids[@]}"; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$data"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The settings file the clock starts from: a one-monitor 1920x1080 layout, the given position
# and any further data keys (KEY=VALUE ...).
write_settings() {
  local left=$1 top=$2
  shift 2
  {
    printf '[pos]\r\nmonitorCount=1\r\ndesktopLeft=0\r\ndesktopTop=0\r\ndesktopWidth=1920\r\ndesktopHeight=1080\r\n'
    printf 'Left=%s\r\nTop=%s\r\n[data]\r\n' "$left" "$top"
    for kv in "$@"; do printf '%s\r\n' "$kv"; done
  } > "$data/s003All.dat"
}

# Its arguments go to the clock.
start_clock() {
  # Its own autostart folder: an OK in the options dialog must not touch the desktop session.
  QT_QPA_PLATFORM=xcb HV_DATA_DIR="$data" XDG_CONFIG_HOME="$data/config" "$hv" "$@" &
  pid=$!
  wid=""
  for _ in $(seq 1 100); do
    wid=$(xdotool search --onlyvisible --name '^Horvane$' 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || fail "the clock window did not appear"
  sleep 0.5
}

# Starts openbox and returns once it manages windows. A window mapped while openbox starts up
# can be lost to it, so a throwaway window is offered until one is managed.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  extra_pids+=($!)
  local probe managed=""
  for _ in $(seq 1 10); do
    xlogo -geometry 20x20+0+0 >/dev/null 2>&1 &
    probe=$!
    for _ in $(seq 1 10); do
      xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '0x' && { managed=yes; break; }
      sleep 0.1
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    [ -n "$managed" ] && return 0
  done
  fail "openbox does not manage windows"
}

geometry() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  echo "$X $Y $WIDTH $HEIGHT"
}

wait_for_exit() {
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; local rc=$?; pid=""; return $rc; }
    sleep 0.1
  done
  fail "the clock did not end"
}

# Polls a command every 0.1 s for up to 10 s.
wait_until() {
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The clock's visible window with the given title. xdotool's name search does not match a title
# outside Latin-1, so the title is read as the UTF-8 property the toolkit sets.
titled() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    if LC_ALL=C.UTF-8 xprop -id "$w" _NET_WM_NAME 2>/dev/null | grep -qF "= \"$1\""; then
      echo "$w"
      return
    fi
  done
}

wait_titled() {
  local w=""
  for _ in $(seq 1 100); do
    w=$(titled "$1")
    [ -n "$w" ] && break
    sleep 0.1
  done
  echo "$w"
}

# Opens the options dialog titled $1 from the built-in skin's Opt button (at 149,42) and
# activates it; its window is left in $dialog. The pointer comes from elsewhere, so that a new
# clock sees it arrive.
open_options() {
  local x y
  read -r x y _ _ < <(geometry)
  xdotool mousemove 0 0 sleep 0.3 mousemove $((x + 153)) $((y + 46)) sleep 0.3 click 1
  dialog=$(wait_titled "$1")
  [ -n "$dialog" ] || fail "the Opt button opened no options dialog titled $1"
  # The dialog may be hidden and shown again while it settles (its stay-on-top flag): look again.
  sleep 0.5
  dialog=$(wait_titled "$1")
  [ -n "$dialog" ] || fail "the options dialog titled $1 went away"
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  sleep 0.3
}

# The visible window named $1 (a pattern), whether one is shown, whether none is.
found() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
shown() { [ -n "$(found "$1")" ]; }
gone() { ! shown "$1"; }

# The managed windows, bottom first.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
# Whether window $1 is stacked above window $2.
above() {
  local list i=0 a=-1 b=-1
  read -r -a list < <(stacking)
  for w in "${list[@]}"; do
    [ "$((w))" = "$(($1))" ] && a=$i
    [ "$((w))" = "$(($2))" ] && b=$i
    i=$((i + 1))
  done
  [ "$a" -gt "$b" ] && [ "$b" -ge 0 ]
}

# A message record (standard list, every weekday) due the given seconds from now.
record_in() {
  printf '1111111_1_%s_0_00_01_0000_0043_0003_%s\r\n' "$(date -d "+$1 seconds" +%H_%M_%S)" "$2"
}

# Like wait_until, for up to the given seconds however long each try takes on a loaded machine.
wait_seconds() {
  local until=$(($(date +%s) + $1))
  shift
  while [ "$(date +%s)" -le "$until" ]; do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
