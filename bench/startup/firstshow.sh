#!/usr/bin/env bash
# The first show of each screen and the logo's first turned frame, after Orvelo's first frame:
# medians over RUNS processes, offscreen and in Xvfb.
#
#   bench/startup/firstshow.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR defaults to build/default, RUNS to 15. Times are wall clock in milliseconds: run it
# as root under `chrt -f 50` on a shared machine, as measure.sh.
set -euo pipefail

build=${1:-build/default}
runs=${2:-15}
program=$build/bench/startup/orvelo_firstshow_bench
if [ ! -x "$program" ]; then
    echo "firstshow.sh: no $program; build the project in $build first" >&2
    exit 1
fi
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
# The batch pages' stored values and the cellar book of a folder of the run's own, never the
# user's.
apart=$(mktemp -d)
trap 'rm -rf "$apart" "${XDG_RUNTIME_DIR:?}"' EXIT
export XDG_CONFIG_HOME=$apart/config XDG_DATA_HOME=$apart/data

# Lines "name first [again]" from every run; the medians of each column by name.
medians() {
    awk '
        { names[$1] = 1; n[$1]++; first[$1, n[$1]] = $2; if (NF > 2) again[$1, n[$1]] = $3 }
        function med(a, name, count,   i, j, t, v) {
            for (i = 1; i <= count; i++) v[i] = a[name, i]
            for (i = 1; i <= count; i++)
                for (j = i + 1; j <= count; j++)
                    if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
            return count % 2 ? v[(count + 1) / 2] : (v[count / 2] + v[count / 2 + 1]) / 2
        }
        END {
            for (name in names) {
                line = sprintf("%-18s  %8.2f ms", name, med(first, name, n[name]))
                if ((name, 1) in again)
                    line = line sprintf("  %8.2f ms", med(again, name, n[name]))
                print line
            }
        }' | sort
}

run_all() {
    for _ in $(seq "$runs"); do "$program"; done
}

printf "%-18s  %11s  %11s\n" "offscreen" "first show" "again"
QT_QPA_PLATFORM=offscreen run_all | medians
printf "%-18s  %11s  %11s\n" "xvfb" "first show" "again"
export program runs
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" env -u QT_QPA_PLATFORM bash -c \
    "for _ in \$(seq $runs); do \"$(realpath "$program")\"; done" | medians
