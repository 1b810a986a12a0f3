#!/bin/sh
# Usage: exits_with.sh STATUS PATTERN COMMAND...
# Passes when COMMAND exits with STATUS ("nonzero": any failure) and what it writes to standard
# error matches PATTERN (an extended regular expression). With a number, the command must also
# have stopped before the run started: standard error is that one line.
want=$1
pattern=$2
shift 2
err=$("$@" 2>&1 >/dev/null)
status=$?
printf '%s\n' "$err"
if [ "$want" = nonzero ]; then
    [ "$status" -ne 0 ] || { echo "exited 0"; exit 1; }
else
    [ "$status" -eq "$want" ] || { echo "exited $status, not $want"; exit 1; }
    lines=$(printf '%s\n' "$err" | wc -l)
    [ "$lines" -eq 1 ] || { echo "$lines lines on standard error, not one"; exit 1; }
fi
printf '%s\n' "$err" | grep -Eq -- "$pattern" || { echo "nothing matches: $pattern"; exit 1; }
