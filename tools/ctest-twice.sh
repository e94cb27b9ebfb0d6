#!/bin/sh
# Runs ctest in the current build folder with the given arguments; the tests that fail are
# run once more, one at a time, and the run passes when they all pass then. The window
# tests drive real X servers, window managers and Wine, dozens at a time, so a rare failure
# can come from the machine rather than the program: such a test is named at the end as
# having failed once, with its output above, and a test that fails twice fails the run.
# usage: tools/ctest-twice.sh CTEST-ARGUMENTS...
failed=Testing/Temporary/LastTestsFailed.log
rm -f "$failed" # a list left from an earlier run must not stand for this one
ctest --output-on-failure "$@" && exit 0
[ -s "$failed" ] || exit 1
once=$(sed 's/^[0-9]*://' "$failed" | paste -sd ' ')
echo "ctest-twice: running once more, one at a time: $once"
ctest --output-on-failure --rerun-failed || exit 1
echo "ctest-twice: failed once and passed when run again: $once"
