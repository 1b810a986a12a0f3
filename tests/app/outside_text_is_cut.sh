#!/bin/sh
# Usage: outside_text_is_cut.sh CARDROOM DIR
# A --game value of 100,000 characters, or one holding a line break, is shown escaped and cut
# in the message: each line of the message is short and none is forged.
cardroom=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir"
long=$(head -c 100000 /dev/zero | tr '\0' x)
forged=$(printf 'Hearts\n[info] __MatchResult: game=Hearts match=1 winner=0 scores=0')
for name in "$long" "$forged"; do
    "$cardroom" --headless --seconds 1 --data "$dir/data" --game "$name" >/dev/null 2>"$dir/stderr"
    status=$?
    [ "$status" -eq 2 ] || { echo "exited $status, not 2"; exit 1; }
    longest=$(awk '{ if (length($0) > m) m = length($0) } END { print m + 0 }' "$dir/stderr")
    [ "$longest" -le 400 ] || { echo "a line of $longest characters"; exit 1; }
    ! grep -q "^\[info\] __MatchResult" "$dir/stderr" || { echo "a line was forged"; exit 1; }
    grep -q "no lobby tile named" "$dir/stderr" || { cat "$dir/stderr"; exit 1; }
done
grep -q "no lobby tile named 'Hearts\\\\n\[info\] __MatchResult" "$dir/stderr" || {
    head -1 "$dir/stderr"
    echo "the line break is not shown escaped"
    exit 1
}
