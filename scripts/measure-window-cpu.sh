#!/usr/bin/env bash
# Measures the processor time of the whole program while one screen shows and nobody touches
# it: the start screen with its turning logo, the two calculator pages, the About screen, and
# the SO2 page with the caret blinking in its entry. Runs the real program in Xvfb and reads
# the process's user and system time from /proc (Linux).
# Usage: scripts/measure-window-cpu.sh [BUILD_DIR] [SECONDS_PER_SCREEN]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$here/build/default}/src/app/orvelo
seconds=${2:-10}
[ -x "$program" ] || { echo "error: $program is missing; build it first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "error: xvfb-run is needed" >&2; exit 1; }

# measure NAME SCREEN [xdotool arguments run before measuring]
measure() {
    local name=$1 screen=$2
    shift 2
    xvfb-run -a -s "-screen 0 800x700x24" bash -c '
        program=$1 screen=$2 seconds=$3 name=$4; shift 4
        "$program" --screen "$screen" 2>/dev/null & pid=$!
        window=$(xdotool search --sync --onlyvisible --name "^Orvelo" | head -1)
        xdotool windowmove "$window" 0 0
        if [ $# -gt 0 ]; then xdotool "$@"; fi
        sleep 2 # start-up and the first frames are not what is measured
        ticks() { awk "{ print \$14 + \$15 }" /proc/$pid/stat; }
        before=$(ticks); start=$(date +%s.%N)
        sleep "$seconds"
        after=$(ticks); end=$(date +%s.%N)
        kill $pid
        awk -v n="$name" -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$start" \
            -v e="$end" "BEGIN { cpu = t / hz; wall = e - s;
                printf \"%-28s CPU %6.2f s in %5.2f s = %5.2f %% of one core\n\", n, cpu, wall,
                100 * cpu / wall }"
    ' _ "$program" "$screen" "$seconds" "$name" "$@"
}

measure "start (logo turning)" start
measure "SO2 page" so2
measure "sugar page" sugar
measure "About" about
measure "SO2 page, caret blinking" so2 mousemove 110 124 click 1
