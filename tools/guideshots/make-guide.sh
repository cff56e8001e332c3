#!/usr/bin/env bash
# `make guide`: builds hv_guideshots (Release, in build/), takes the user guide's screenshots in
# English and Japanese on a virtual X server with a window manager, and optimises them into
# docs/guide/images/{en,ja}/. JOBS and CMAKE_FLAGS come from make.
# usage: tools/guideshots/make-guide.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
images=$root/docs/guide/images
x11=$root/tests/x11

bash "$root/tools/install-deps.sh" build guide
# shellcheck disable=SC2086 # CMAKE_FLAGS holds several words
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release ${CMAKE_FLAGS:-}
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target hv_guideshots

scratch=$(mktemp -d)
state=$scratch/x11-display
# The window manager's helper below ends what it started with this script.
data=$scratch
# shellcheck source=tests/x11/clocksession.sh
. "$x11/clocksession.sh"
trap 'cleanup; "$x11/xvfb_stop.sh" "$state"' EXIT

"$x11/xvfb_start.sh" "$state" >/dev/null
read -r DISPLAY _ < "$state"
export DISPLAY
own_runtime_dir "$scratch"
start_window_manager
# A quiet desktop behind the round and shaped windows.
xsetroot -solid '#4a6378'

for lang in en ja; do
  mkdir -p "$images/$lang"
  rm -f "$images/$lang"/*.png
  echo "Screenshots ($lang):"
  "$build/clock/hv_guideshots" --lang "$lang" --out "$images/$lang"
done

optipng -quiet -strip all -o5 "$images"/en/*.png "$images"/ja/*.png
echo "The guide's images: $(find "$images" -name '*.png' | wc -l) files, $(du -cb "$images"/*/*.png | tail -n 1 | cut -f1) bytes"
