#!/usr/bin/env bash
# The clock's AppStream data as a software centre reads it: valid on its own, valid in an
# installed tree (its launchable names a desktop entry that is there), and offering exactly the
# file types horvane.xml defines.
# usage: validate_metainfo.sh DIST_DIR
set -euo pipefail
dist=$1
metainfo=$dist/org.horvane.Clock.metainfo.xml
fail() { echo "FAIL: $*" >&2; exit 1; }
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

appstreamcli validate --no-net "$metainfo"
mkdir -p "$tree/usr/share/metainfo" "$tree/usr/share/applications"
cp "$metainfo" "$tree/usr/share/metainfo/"
cp "$dist"/*.desktop "$tree/usr/share/applications/"
appstreamcli validate-tree --no-net "$tree"

offered=$(sed -n 's/.*<mediatype>\(.*\)<\/mediatype>.*/\1/p' "$metainfo" | sort)
defined=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$dist/horvane.xml" | sort)
[ "$offered" = "$defined" ] || fail "the metainfo offers [${offered//$'\n'/ }], horvane.xml defines [${defined//$'\n'/ }]"
