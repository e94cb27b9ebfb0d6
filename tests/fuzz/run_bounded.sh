#!/usr/bin/env bash
# Runs every fuzzer over each of its committed inputs in full (the findings kept there
# stay fixed), then for a bounded time from a scratch copy of that corpus (the committed
# files never change). Fails when any fuzzer finds a crash, a hang, a leak or a
# disagreement; the input that did it is kept and its path printed.
# Usage: tests/fuzz/run_bounded.sh <dir of the built fuzzers> [seconds each] [extra libFuzzer flags...]
set -euo pipefail
bin=${1:?usage: run_bounded.sh <fuzzer dir> [seconds] [flags...]}
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))
here=$(cd "$(dirname "$0")" && pwd)
findings="$bin/findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$findings"

# -timeout makes a hang a finding; -max_len keeps the engine's quadratic reference quick.
common=(-timeout=10 -rss_limit_mb=2048)
failed=()
for corpus in "$here"/corpus/*/; do
    name=$(basename "$corpus")
    work="$scratch/$name"
    mkdir -p "$work/corpus"
    cp "$corpus"* "$work/corpus/"
    dict=()
    case $name in layout_fuzzer | form_fuzzer) dict=(-dict="$here/layout.dict") ;; esac
    echo "== $name: the committed inputs, then ${seconds} s"
    if "$bin/$name" "${common[@]}" "$corpus"* >"$work/replay" 2>&1 &&
        "$bin/$name" "${common[@]}" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
            "${dict[@]}" -artifact_prefix="$findings/$name-" "$@" "$work/corpus" >"$work/log" 2>&1; then
        grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || true
    else
        tail -n 60 "$work/replay" "$work/log" 2>/dev/null || true
        echo "!! $name failed; the input is named above or kept in $findings/"
        failed+=("$name")
    fi
done
if ((${#failed[@]})); then
    echo "fuzzers with findings: ${failed[*]}"
    exit 1
fi
