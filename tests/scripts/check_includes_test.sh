#!/usr/bin/env bash
# scripts/check_includes on a copy of the tree: it passes as the tree stands, and fails on each
# include planted below that goes against the layers.
set -euo pipefail

source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    for d in scripts engine platform card_kit shell games app; do
        cp -r "$source_root/$d" "$work/tree/$d"
    done
}

failures=0
expect() {
    local want=$1 what=$2
    if (cd "$work/tree" && scripts/check_includes) >"$work/out" 2>&1; then
        got=pass
    else
        got=fail
    fi
    if [[ $got != "$want" ]]; then
        echo "FAILED: $what: check_includes should $want, it did $got" >&2
        cat "$work/out" >&2
        failures=$((failures + 1))
    fi
}

copy
expect pass "the tree as it stands"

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
    "engine/planted.h|#include \"games/trick/twenty_nine/rules/deck.h\"|fail"
)
for c in "${cases[@]}"; do
    IFS='|' read -r file line want <<<"$c"
    copy
    mkdir -p "$work/tree/$(dirname "$file")"
    printf '%s\n' "$line" >"$work/tree/$file"
    expect "$want" "$line in $file"
done

if ((failures > 0)); then
    echo "$failures case(s) failed" >&2
    exit 1
fi
echo "check_includes: all ${#cases[@]} planted cases and the tree as it stands behave"
