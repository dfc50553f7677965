#!/usr/bin/env bash
# Takes the window's screenshots in docs/screenshots/: every screen and a pressed soft button, in
# English and Polish, in a real X server (Xvfb). Installs what it needs that is missing (Xvfb,
# xdotool, ImageMagick), as build.sh does.
# Usage: docs/screenshots/take.sh [BUILD_DIR]   (default build/default)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$root/scripts/install-packages.sh"
install_missing xvfb xauth xdotool imagemagick
program=${1:-$root/build/default}/src/app/orvelo
cli=${1:-$root/build/default}/src/cli/orvelocalc
[ -x "$program" ] || { echo "error: $program is missing; build it first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The batch pages show their start values, not what this machine's user last entered.
export XDG_CONFIG_HOME=$work/config

# shot LANGUAGE SCREEN OUT [xdotool arguments run before the picture]; SCREEN_SIZE picks the
# X screen (800x480, a small tablet's, makes the window scale itself down).
shot() {
    local language=$1 screen=$2 out=$3
    shift 3
    LANG=$language LANGUAGE=${language%%_*} xvfb-run -a -s "-screen 0 ${SCREEN_SIZE:-800x700}x24" \
        bash -c '
            program=$1 screen=$2 out=$3; shift 3
            "$program" --screen "$screen" 2>/dev/null & pid=$!
            window=$(xdotool search --sync --onlyvisible --name "^Orvelo" | head -1)
            xdotool windowmove "$window" 0 0
            sleep 1.5
            if [ $# -gt 0 ]; then xdotool "$@"; sleep 0.5; fi
            import -window "$window" "$out"
            kill $pid' _ "$program" "$screen" "$out" "$@"
}

# The start logo turns: take a burst and keep the frame that shows the most of it, face on.
start_shot() {
    local language=$1 out=$2
    LANG=$language LANGUAGE=${language%%_*} xvfb-run -a -s "-screen 0 800x700x24" \
        bash -c '
            program=$1 work=$2
            "$program" --screen start 2>/dev/null & pid=$!
            window=$(xdotool search --sync --onlyvisible --name "^Orvelo" | head -1)
            xdotool windowmove "$window" 0 0
            sleep 1
            for i in $(seq -w 1 40); do import -window "$window" "$work/burst$i.png"; sleep 0.1; done
            kill $pid' _ "$program" "$work"
    local best
    best=$(for frame in "$work"/burst*.png; do
        # The share of the logo's area still showing the forest-green backdrop: least is best.
        echo "$(convert "$frame" -crop 315x340+30+100 -fill black -fuzz 3% +opaque '#228B22' \
            -format '%[fx:mean]' info:) $frame"
    done | sort -n | head -1 | cut -d' ' -f2)
    cp "$best" "$out"
    rm -f "$work"/burst*.png
}

for language in en_US.UTF-8 pl_PL.UTF-8; do
    prefix=${language%%_*}
    start_shot "$language" "$here/$prefix-start.png"
    for screen in so2 sugar so2-wine must-wine about; do
        shot "$language" "$screen" "$here/$prefix-$screen.png"
    done
    for screen in so2-wine must-wine; do
        SCREEN_SIZE=800x480 shot "$language" "$screen" "$here/$prefix-$screen-800x480.png"
        QT_SCALE_FACTOR=2 SCREEN_SIZE=1600x900 shot "$language" "$screen" \
            "$here/$prefix-$screen-200.png"
    done
    # The acid and blending page on three of its jobs, one a size: the values it keeps say which.
    config=$XDG_CONFIG_HOME/Orvelo/orvelo.conf
    mkdir -p "$(dirname "$config")"
    printf '[cellar]\njob=3\nblendQuantity=2\n' >"$config"
    shot "$language" cellar "$here/$prefix-cellar.png"
    printf '[cellar]\njob=4\n' >"$config"
    SCREEN_SIZE=800x480 shot "$language" cellar "$here/$prefix-cellar-800x480.png"
    # A laptop at 200 %: 800 × 450 units of room, so the window scales itself down.
    printf '[cellar]\njob=2\ndeacidifier=1\nlowerNow=12\nlowerWanted=8\n' >"$config"
    QT_SCALE_FACTOR=2 SCREEN_SIZE=1600x900 shot "$language" cellar "$here/$prefix-cellar-200.png"
    rm -f "$config"
    # The cellar book with two batches: its list at each size, and the first batch's timeline.
    export XDG_DATA_HOME=$work/data
    rm -rf "$XDG_DATA_HOME"
    mead="Mead 2026" lees="Rack off the lees soon"
    [ "$prefix" = pl ] && mead="Miód pitny 2026" lees="Wkrótce zlać znad osadu"
    book() { LANG=$language LANGUAGE=$prefix "$cli" book "$@" >/dev/null; }
    book new "Merlot 2026" --kind red --volume 23 --started 2026-09-20
    book new "$mead" --kind mead --volume 10 --started 2026-10-04
    book add reading 1 --at 2026-09-20T10:00 --sg 1.092 --temp 20 --ph 3.4
    book add addition 1 --at 2026-09-20T11:00 --what KALDA --amount 1.2 --unit g
    book add reading 1 --at 2026-09-24T09:00 --sg 1.046
    book add reading 1 --at 2026-09-28T09:00 --sg 1.004 --free-so2 4
    book add addition 1 --at 2026-09-28T10:00 --what KALDA --amount 2.5 --unit g
    book add reading 1 --at 2026-10-02T18:30 --sg 0.996 --free-so2 18 --temp 24
    book add note 1 --at 2026-10-03T09:00 --text "$lees"
    shot "$language" book "$here/$prefix-book.png"
    SCREEN_SIZE=800x480 shot "$language" book "$here/$prefix-book-800x480.png"
    QT_SCALE_FACTOR=2 SCREEN_SIZE=1600x900 shot "$language" book "$here/$prefix-book-200.png"
    shot "$language" book "$here/$prefix-book-timeline.png" mousemove 97 517 click 1
    # The latest reading chosen by a double click and being corrected.
    shot "$language" book "$here/$prefix-book-correction.png" mousemove 97 517 click 1 sleep 0.5 \
        mousemove 100 295 click --repeat 2 1
    # Its curves: the gravity falling, the free SO2 with the additions marked.
    shot "$language" book "$here/$prefix-book-curves.png" mousemove 97 517 click 1 sleep 0.5 \
        mousemove 310 80 click 1
    rm -rf "$XDG_DATA_HOME"
    unset XDG_DATA_HOME
    # The pointer held down on the third agent button: its bevel turned, the button pressed in.
    shot "$language" so2 "$here/$prefix-pressed.png" mousemove 73 355 mousedown 1
done
echo "screenshots written to $here"
