#!/usr/bin/env bash
# `cmake --install` of a build into a fresh prefix gives exactly the installed tree, and the
# clock installed there runs as a user's clock. Run on an X server (ctest: on_display.sh).
# usage: install_prefix.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
# shellcheck source=tests/install/installed_tree.sh
. "$(dirname "$0")/installed_tree.sh"

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
check_tree "$work/prefix" "$source" "$build"
check_installed_clock "$work/prefix" "$work"
echo "PASS"
