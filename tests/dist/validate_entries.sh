#!/usr/bin/env bash
# The desktop entries as a desktop reads them: desktop-file-validate has no remark on any (a
# warning today is an entry some desktop skips), each names its own icon, drawn in icons/, and
# opens only file types that horvane.xml defines.
# usage: validate_entries.sh DIST_DIR
set -euo pipefail
dist=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

entries=("$dist"/org.horvane.*.desktop)
[ ${#entries[@]} -eq 4 ] || fail "expected the four entries in $dist, found ${#entries[@]}"
remarks=$(desktop-file-validate "${entries[@]}" 2>&1) || true
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"

types=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$dist/horvane.xml")
for entry in "${entries[@]}"; do
  id=$(basename "$entry" .desktop)
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ "$icon" = "$id" ] || fail "$id.desktop shows the icon '$icon'"
  [ -f "$dist/icons/$icon.svg" ] || fail "$id.desktop: no icons/$icon.svg"
  for type in $(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' '); do
    grep -qxF "$type" <<< "$types" || fail "$id.desktop opens $type, which horvane.xml does not define"
  done
done
echo "${#entries[@]} entries valid"
