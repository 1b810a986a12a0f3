#!/usr/bin/env bash
# scripts/check_includes on a copy of the tree: it passes as the tree stands, and fails on each
# include planted below that goes against the layers.
set -euo pipefail

source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tree is copied once; each case checks a copy of hard links to it (so a case costs no
# copying) with its one file planted, all cases at once.
mkdir -p "$work/tree"
for d in scripts engine platform card_kit shell games app; do
    cp -r "$source_root/$d" "$work/tree/$d"
done

# check <folder> <pass|fail> <what>: records a failure beside the folder when the check on it
# does not do what is wanted.
check() {
    local dir=$1 want=$2 what=$3 got
    if (cd "$dir" && scripts/check_includes) >"$dir.out" 2>&1; then
        got=pass
    else
        got=fail
    fi
    if [[ $got != "$want" ]]; then
        {
            echo "FAILED: $what: check_includes should $want, it did $got"
            cat "$dir.out"
        } >"$dir.failed"
    fi
}

check "$work/tree" pass "the tree as it stands" &

# file to plant, the line planted, what the check should do
cases=(
    "games/trick/twenty_nine/rules/planted.h|#include \"engine/log.h\"|fail"
    "games/trick/twenty_nine/rules/planted.cpp|#include \"platform/clock.h\"|fail"
    "games/trick/twenty_nine/rules/planted.h|#include \"shell/services/audio_manager.h\"|fail"
    "games/trick/twenty_nine/rules/planted.h|#include \"card_kit/cards_helper.h\"|fail"
    "games/trick/twenty_nine/rules/planted.h|#include \"games/trick/twenty_nine/table_view.h\"|fail"
    "games/trick/twenty_nine/rules/planted.h|#include \"games/rummy/gin_rummy/rules/utilities.h\"|fail"
    "games/trick/twenty_nine/rules/planted.h|#include <SDL2/SDL.h>|fail"
    "games/trick/twenty_nine/planted.h|#include \"games/rummy/gin_rummy/game_manager.h\"|fail"
    "games/trick/twenty_nine/rules/planted.h|#include \"card_kit/card.h\"|pass"
    "games/trick/twenty_nine/rules/planted.h|#include \"games/trick/twenty_nine/rules/deck.h\"|pass"
    "games/trick/twenty_nine/rules/planted.h|#include <nlohmann/json.hpp>|pass"
    "games/arranging/hazari/planted.h|#include \"games/arranging/shared/rules/group_value.h\"|pass"
    "games/trick/hearts/rules/planted.h|#include \"games/trick/shared/rules/trick_rules.h\"|pass"
    "games/trick/spades/planted.h|#include \"games/trick/shared/rules/trick_rules.h\"|pass"
    "games/shedding/bhabhi/planted.h|#include \"games/trick/shared/rules/trick_rules.h\"|fail"
    "games/trick/shared/planted.h|#include \"games/trick/spades/game_manager.h\"|fail"
    "games/trick/shared/rules/planted.h|#include \"engine/log.h\"|fail"
    "games/trick/shared/rules/planted.h|#include \"games/trick/hearts/rules/hearts_card.h\"|fail"
    "games/trick/shared/rules/planted.h|#include \"card_kit/card.h\"|pass"
    "engine/planted.h|#include \"games/trick/twenty_nine/rules/deck.h\"|fail"
)
n=0
for c in "${cases[@]}"; do
    IFS='|' read -r file line want <<<"$c"
    n=$((n + 1))
    dir=$work/case$n
    cp -al "$work/tree" "$dir"
    mkdir -p "$dir/$(dirname "$file")"
    printf '%s\n' "$line" >"$dir/$file"
    check "$dir" "$want" "$line in $file" &
done
wait

failures=0
for f in "$work"/*.failed; do
    [[ -e $f ]] || continue
    cat "$f" >&2
    failures=$((failures + 1))
done
if ((failures > 0)); then
    echo "$failures case(s) failed" >&2
    exit 1
fi
echo "check_includes: all ${#cases[@]} planted cases and the tree as it stands behave"
