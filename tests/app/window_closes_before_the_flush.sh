#!/bin/sh
# Usage: window_closes_before_the_flush.sh CARDROOM DIR (under an X server)
# The settings cannot be written (a folder stands where their file belongs), so at its end the
# run waits 5 s for them. The window closes before that wait instead of standing there
# unanswered: once it has been gone for a second with the run still waiting, the test has seen
# enough and ends the run.
cardroom=$1
dir=$2
command -v xwininfo >/dev/null || { echo "no xwininfo"; exit 77; }
rm -rf "$dir"
mkdir -p "$dir/data/settings.sqlite"
"$cardroom" --seconds 1 --data "$dir/data" >/dev/null 2>"$dir/stderr" &
pid=$!
seen=0
gone=0
while kill -0 "$pid" 2>/dev/null && [ "$gone" -lt 10 ]; do
    if xwininfo -root -tree 2>/dev/null | grep -q '"Cardroom"'; then
        seen=1
        gone=0
    elif [ "$seen" -eq 1 ]; then
        gone=$((gone + 1))
    fi
    sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid"
[ "$seen" -eq 1 ] || { tail -5 "$dir/stderr"; echo "no window was seen"; exit 1; }
[ "$gone" -ge 10 ] || { echo "the window stood until the run ended"; exit 1; }
grep -q "could not be saved" "$dir/stderr" && { echo "the wait was over already"; exit 1; }
exit 0
