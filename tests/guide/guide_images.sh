#!/usr/bin/env bash
# The user guide's pictures: every image a page of docs/guide names (src="images/...") is a shot
# that hv_guideshots makes, at images/en/ on an English page and images/ja/ on a Japanese one
# (*.ja.html), and its file is there in both languages. Once every page is there, every shot is
# shown by some page. Pages that are not there yet are not checked.
# usage: guide_images.sh HV_GUIDESHOTS GUIDE_DIR
set -euo pipefail
guideshots=$1
guide=$2

mapfile -t shots < <("$guideshots" --list)
[ ${#shots[@]} -gt 0 ] || { echo "FAIL: hv_guideshots --list names no shot" >&2; exit 1; }
is_shot() { printf '%s\n' "${shots[@]}" | grep -qxF "$1"; }

faults=()
used=()
pages=0
for page in "$guide"/*.html; do
  [ -f "$page" ] || continue
  pages=$((pages + 1))
  lang=en
  [[ $page == *.ja.html ]] && lang=ja
  while read -r src; do
    if [[ ! $src =~ ^images/(en|ja)/([^/]+)\.png$ ]]; then
      faults+=("$(basename "$page"): $src is no images/<en|ja>/<shot>.png")
      continue
    fi
    name=${BASH_REMATCH[2]}
    [ "${BASH_REMATCH[1]}" = "$lang" ] || faults+=("$(basename "$page"): $src is not in images/$lang")
    is_shot "$name" || faults+=("$(basename "$page"): $name is not a shot hv_guideshots makes")
    for l in en ja; do
      [ -f "$guide/images/$l/$name.png" ] || faults+=("$(basename "$page"): images/$l/$name.png is missing")
    done
    used+=("$name")
  done < <(grep -oE "src=[\"'](\./)?images/[^\"']*" "$page" | sed -E "s/^src=[\"'](\.\/)?//")
done

complete=yes
for page in index.html index.ja.html hs_create.html hs_create.ja.html; do
  [ -f "$guide/$page" ] || complete=""
done
if [ -n "$complete" ]; then
  for name in "${shots[@]}"; do
    printf '%s\n' "${used[@]}" | grep -qxF "$name" || faults+=("no page shows the shot $name")
  done
fi

if [ ${#faults[@]} -gt 0 ]; then
  printf 'FAIL: %s\n' "${faults[@]}" >&2
  exit 1
fi
echo "PASS ($pages pages, ${#used[@]} pictures, ${#shots[@]} shots${complete:+, every one shown})"
