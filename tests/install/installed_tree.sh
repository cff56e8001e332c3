# Shared by the install tests: a work folder removed at the end (with the clock, if one still
# runs), what an installed tree must hold, and the installed clock's first start on a fresh home
# folder. Sourced.

work=$(mktemp -d)
clock_pid=""
cleanup() {
  if [ -n "$clock_pid" ]; then
    kill "$clock_pid" 2>/dev/null || true
    wait "$clock_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The files under the prefix, one a line, sorted. The desktop's files come with the dist folder.
expected_files() {
  local source=$1 id n
  {
    printf '%s\n' bin/hv bin/hs_create bin/hs_setup bin/hs_compress bin/hvskin lib/horvane/libhvmedia.so \
      share/horvane/lang_hv_english.str share/horvane/lang_hv_japanese.str \
      share/horvane/skins/analog.hm1 share/horvane/skins/daynight.hm1 share/horvane/skins/horvane-demo.hvm
    if [ -d "$source/dist" ]; then
      for id in Clock SkinEditor SkinSetup SkinCompress; do
        echo "share/applications/org.horvane.$id.desktop"
        echo "share/icons/hicolor/scalable/apps/org.horvane.$id.svg"
        for n in 16 22 24 32 48 64 128 256; do
          echo "share/icons/hicolor/${n}x$n/apps/org.horvane.$id.png"
        done
      done
      echo share/mime/packages/horvane.xml
      echo share/metainfo/org.horvane.Clock.metainfo.xml
      echo share/doc/horvane/copyright
      echo share/doc/horvane/changelog.gz
    fi
  } | LC_ALL=C sort
}

# Exactly the expected files (no test program, no portable marker, nothing else of the build
# tree), the programs runnable, no run-time search path into the build tree, valid desktop entries.
check_tree() {
  local prefix=$1 source=$2 build=$3 extra missing f
  [ -d "$prefix" ] || fail "$prefix was not made"
  extra=$(LC_ALL=C comm -13 <(expected_files "$source") <(cd "$prefix" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort))
  missing=$(LC_ALL=C comm -23 <(expected_files "$source") <(cd "$prefix" && find . -mindepth 1 -type f | sed 's|^\./||' | LC_ALL=C sort))
  [ -z "$missing" ] || fail "missing under $prefix: $(echo $missing)"
  [ -z "$extra" ] || fail "not expected under $prefix: $(echo $extra)"
  for f in hv hs_create hs_setup hs_compress hvskin; do
    [ -x "$prefix/bin/$f" ] || fail "bin/$f is not executable"
  done
  for f in "$prefix"/bin/* "$prefix/lib/horvane/libhvmedia.so"; do
    if readelf -d "$f" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
      fail "$f searches the build tree for libraries: $(readelf -d "$f" | grep -E 'R(UN)?PATH')"
    fi
  done
  if [ -d "$source/dist" ]; then
    for f in "$prefix"/share/applications/*.desktop; do
      desktop-file-validate "$f" || fail "desktop-file-validate: $f"
    done
    for f in application/x-horvane-skin application/x-horvane-skin-archive application/x-horvane-skin-work; do
      grep -q "type=\"$f\"" "$prefix/share/mime/packages/horvane.xml" || fail "horvane.xml does not define $f"
    done
  fi
}

# A listing that changes when anything under the folder is added, removed or rewritten.
listing() { (cd "$1" && find . -printf '%p %y %s %T@ %m\n' | LC_ALL=C sort); }

# A mono 8-bit WAV of 0.3 s of a 440 Hz square wave.
write_wav() {
  python3 - "$1" <<'EOF'
import sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(1)
    w.setframerate(8000)
    w.writeframes(bytes(160 if (i // 9) % 2 else 96 for i in range(2400)))
EOF
}

# The installed clock started as a user starts it: no HV_DATA_DIR, a fresh home folder, an English
# system. Its window shows; an alarm that plays a WAV loads the media module from the prefix; at
# the end it saves into ~/.config/horvane, naming the installed English language file; and
# nothing under the prefix changed. Needs DISPLAY (an X server), xdotool and python3.
check_installed_clock() {
  local prefix=$1 work=$2 home=$work/home before wid="" settings english record path
  mkdir -p "$home/.config/horvane"
  before=$(listing "$prefix")
  # A standard-list alarm (every weekday, no message) with action 01, playing the WAV, a few
  # seconds after the start.
  write_wav "$work/bell.wav"
  path="$work/bell.wav"
  record=$(printf '1111111_0_%s_0_01_01_%04d_%04d_0000_%s' "$(date -d '+4 seconds' +%H_%M_%S)" \
    "${#path}" $((43 + ${#path})) "$path")
  printf '%s\r\n' "$record" > "$home/.config/horvane/s001Stan.dat"

  env -u HV_DATA_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_DATA_DIRS HOME="$home" \
    LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=xcb "$prefix/bin/hv" &
  clock_pid=$!
  for _ in $(seq 1 100); do
    wid=$(xdotool search --onlyvisible --pid "$clock_pid" --name '^Horvane$' 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    kill -0 "$clock_pid" 2>/dev/null || fail "the installed clock ended at its start"
    sleep 0.1
  done
  [ -n "$wid" ] || fail "the installed clock's window did not appear"

  local module=""
  for _ in $(seq 1 150); do
    module=$(grep -o '/[^ ]*/libhvmedia\.so$' "/proc/$clock_pid/maps" 2>/dev/null | head -n 1 || true)
    [ -n "$module" ] && break
    sleep 0.1
  done
  [ "$module" = "$prefix/lib/horvane/libhvmedia.so" ] ||
    fail "the alarm loaded the media module from '${module:-nowhere}', not from $prefix/lib/horvane"

  kill -TERM "$clock_pid"
  for _ in $(seq 1 100); do
    kill -0 "$clock_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$clock_pid" 2>/dev/null && fail "the installed clock did not end on SIGTERM"
  wait "$clock_pid" || fail "the installed clock ended with an error"
  clock_pid=""

  settings=$home/.config/horvane/s003All.dat
  [ -f "$settings" ] || fail "no settings file in \$HOME/.config/horvane: $(ls -A "$home/.config/horvane")"
  english=$(cd "$prefix/share/horvane" && pwd -P)/lang_hv_english.str
  grep -qxF "langFileName=$english"$'\r' "$settings" ||
    fail "the settings name $(grep -a '^langFileName=' "$settings" | tr -d '\r'), not $english"
  [ "$before" = "$(listing "$prefix")" ] ||
    fail "the clock wrote under $prefix: $(diff <(echo "$before") <(listing "$prefix") | grep '^[<>]' | head -n 5)"
}
