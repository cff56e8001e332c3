#!/usr/bin/env bash
# The four timer lists of the real clock's options dialog, in both shipped languages, each list
# filled with rows of its widest values: every action and time base, the largest numbers. The
# four timer pages are photographed (screenshots/options-<page>-full-en.png and -ja.png beside the
# build's clock folder) to show that a full row reads whole; tst_shippedlanguages measures each
# column against its cells. Run on an X server without a window manager (it starts openbox;
# ctest: on_display.sh); needs openbox, xdotool, xwd, xprop, xlogo and python3.
set -euo pipefail
hv=$1
data=$(mktemp -d)
shots=$(cd "$(dirname "$hv")/.." && pwd)/screenshots
here=$(dirname "$0")
# shellcheck source=tests/x11/clocksession.sh
. "$here/clocksession.sh"

# The widest names first, so that the first rows show them in either language.
actions=(32 04 21 11 22 14 31 13 12 01 02 03 41 42 00)
texts='0009_%s_0008_chime.wavTea time\r\n'
write_lists() {
  : > "$data/s001Stan.dat"
  : > "$data/s001Peri.dat"
  : > "$data/s002Sche.dat"
  : > "$data/s001Cont.dat"
  local i=0 base hour
  for a in "${actions[@]}"; do
    # Time bases 3, 0, 1, 2 in turn: the elapsed times take hours up to 99.
    base=$(((3 + i) % 4))
    case $base in 0) hour=23 ;; 1) hour=11 ;; *) hour=99 ;; esac
    printf "1111111_1_%s_59_59_%s_%s_99_$texts" "$hour" "$base" "$a" 0052 >> "$data/s001Stan.dat"
    printf "1111111_1_23_59_23_59_1439_%s_99_$texts" "$a" 0058 >> "$data/s001Peri.dat"
    printf "1_1_2099_12_31_23_59_59_%s_99_$texts" "$a" 0055 >> "$data/s002Sche.dat"
    printf "1_1_9999_59_%s_$texts" "$a" 0040 >> "$data/s001Cont.dat"
    i=$((i + 1))
  done
}

start_window_manager
mkdir -p "$shots"
pages=(standard periodical schedule countdown)
for language in en ja; do
  case $language in
    en) file=lang_hv_english.str title='Options' ;;
    ja) file=lang_hv_japanese.str title='オプション' ;;
  esac
  # Keys sent to the last dialog may count as held once it went (Control of ctrl+Tab): the next
  # clock would take the click on its Opt button for a Control-click.
  xdotool mouseup 1 keyup Control_L Control_R Shift_L Shift_R Escape Tab
  write_settings 300 200 hvSaveLimit=1 popMoveCount=0 "langFileName=$(dirname "$hv")/$file"
  write_lists
  start_clock
  open_options "$title"

  for i in "${!pages[@]}"; do
    [ "$i" -gt 0 ] && xdotool key ctrl+Tab
    sleep 0.4
    xwd -silent -id "$dialog" > "$data/page.xwd"
    python3 "$here/xwd2png.py" "$data/page.xwd" "$shots/options-${pages[$i]}-full-$language.png" \
      || fail "the screenshot of the ${pages[$i]} page ($language) could not be written"
  done

  # Escape is Cancel; the clock then ends as a logout ends it.
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  xdotool key Escape
  for _ in $(seq 1 50); do
    [ -z "$(titled "$title")" ] && break
    sleep 0.1
  done
  [ -z "$(titled "$title")" ] || fail "Escape did not close the $language dialog"
  kill "$pid"
  wait_for_exit || true
done
echo "PASS (screenshots in $shots: options-*-full-en.png, options-*-full-ja.png)"
