#!/bin/sh
# Usage: data_file_fails.sh CARDROOM DIR
# The analytics events and the reminders cannot be written (folders stand where their files
# belong): each says so once, the run plays on, and it ends with status 1.
cardroom=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir/analytics.jsonl" "$dir/notifications.json"
"$cardroom" --headless --scene BlackjackScene --autoplay --seed 1 --seconds 30 --data "$dir" >/dev/null 2>"$dir/stderr"
status=$?
for what in AnalyticsService NotificationService; do
    n=$(grep -c "^\[error\] __$what: cannot write" "$dir/stderr")
    [ "$n" -eq 1 ] || { echo "$n error lines of $what, not one"; exit 1; }
done
[ "$status" -eq 1 ] || { echo "exited $status, not 1"; exit 1; }
