#!/bin/sh
# Runs a program as a user would and checks how it ended: its exit code, the lines it wrote to
# one stream (each PATTERN, a grep expression, must match) and nothing at all on the other.
# usage: command_line.sh CODE out|err PATTERN... -- PROGRAM [ARGUMENT...]
set -u
code=$1
stream=$2
shift 2
patterns=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  patterns="$patterns$1
"
  shift
done
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$@" >"$scratch/out" 2>"$scratch/err" </dev/null
rc=$?
if [ "$stream" = out ]; then other=err; else other=out; fi
fail() {
  echo "FAIL: $*"
  echo "--- standard output:"; cat "$scratch/out"
  echo "--- standard error:"; cat "$scratch/err"
  exit 1
}
[ "$rc" = "$code" ] || fail "exit code $rc, not $code"
printf '%s' "$patterns" | while IFS= read -r pattern; do
  grep -q -- "$pattern" "$scratch/$stream" || { echo "no line matches '$pattern'"; exit 1; }
done || fail "standard $stream is not as expected"
[ -s "$scratch/$other" ] && fail "standard $other is not empty"
echo "PASS"
