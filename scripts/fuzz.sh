#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# usage: scripts/fuzz.sh [seconds per target]   (default 30; longer runs: 3600 and up)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-30}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in parse format; do
    mkdir -p "$work/$target"
    cp fuzz/seeds/"$target"/* "$work/$target/"
    echo "fuzz_$target: ${seconds}s"
    # Crash reproducers land in the build folder, where a failing run can be replayed.
    status=0
    build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=build/fuzz/ "$work/$target" >"$work/$target.log" 2>&1 || status=$?
    grep -E '^(Done|stat::number_of_executed_units|==[0-9]+==|SUMMARY|value |accepted|refused|read differently|wrong message)' "$work/$target.log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$work/$target.log"
        echo "fuzz_$target failed" >&2
        exit 1
    fi
done
