#!/bin/sh
# expect_output.sh EXPECTED_FILE FOLDER [EMULATOR...] PROGRAM
# Runs PROGRAM in FOLDER, through the emulator command of a cross build when
# one is given, and passes when it exits 0 with standard output equal to
# EXPECTED_FILE byte for byte and nothing on standard error.
set -u
expected=$1
folder=$2
shift 2
program=$*
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
(cd "$folder" && "$@") >"$out" 2>"$err"
status=$?
if [ $status -ne 0 ]; then
    echo "$program exited with $status"; cat "$err"; exit 1
fi
if [ -s "$err" ]; then
    echo "$program wrote to standard error:"; cat "$err"; exit 1
fi
if ! cmp -s "$expected" "$out"; then
    echo "$program: output differs from $expected"; diff "$expected" "$out"; exit 1
fi
echo "$program: output as expected"
