#!/bin/sh
# Usage: log_fails_mid_run.sh CARDROOM DIR
# The log goes to a pipe whose reader takes the run's first lines and goes: the next line cannot
# be written, and a run of 3000 s ends there, with status 1 and the reason on standard error.
cardroom=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir"
mkfifo "$dir/log"
# The reader holds the pipe open before the run tries it; the shell lets it go at once.
exec 3<>"$dir/log"
head -c 20000 <&3 >/dev/null 3<&- &
exec 3<&-
trap '' PIPE
"$cardroom" --headless --scene BlackjackScene --autoplay --seed 1 --seconds 3000 \
    --data "$dir/data" --log "$dir/log" >/dev/null 2>"$dir/stderr"
status=$?
wait
grep -E "cannot write the log file .*; the run ends" "$dir/stderr" || {
    tail -5 "$dir/stderr"
    echo "the failed write is not reported"
    exit 1
}
[ "$status" -eq 1 ] || { echo "exited $status, not 1"; exit 1; }
rounds=$(grep -c "__MatchResult:" "$dir/stderr")
# Blackjack plays a round in about 6 game seconds: a run that went on would log hundreds.
[ "$rounds" -le 50 ] || { echo "the run went on for $rounds rounds"; exit 1; }
