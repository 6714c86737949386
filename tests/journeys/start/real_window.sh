#!/usr/bin/env bash
# real_window.sh GAME WIDTHxHEIGHT PICTURES: a first start in Arabic, on a server that cannot be reached, in a real
# window of the current X display. It taps "Play the robots" and "start" where the mirrored menu draws them, and
# passes once a hand is dealt, leaving pictures of the menu and the table in PICTURES.
set -euo pipefail
game=$1 size=$2 pictures=$3
width=${size%x*} height=${size#*x}
fewest_colours=200

# The pixel that real_window_taps.txt gives for a button at this size.
place() {
    local found
    found=$(awk -v size="$size" -v button="$1" '$1 == size && $2 == button { print $3, $4 }' \
        "$(dirname "$0")/real_window_taps.txt")
    [ -n "$found" ] || { echo "No place is known for $1 at $size." >&2; exit 2; }
    echo "$found"
}
robots=$(place Main/Single)
start=$(place Single/start)

home=$(mktemp -d)
log=$home/log
mkdir -p "$pictures"
# Nothing listens on the discard port, so every attempt to reach the server fails at once.
LC_ALL=ar_JO.UTF-8 LANG=ar_JO.UTF-8 QT_LOGGING_RULES="tavlo.debug=true" \
    XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home XDG_CACHE_HOME=$home XDG_RUNTIME_DIR=$home \
    "$game" --server ws://127.0.0.1:9 2>"$log" &
pid=$!
trap 'kill -KILL $pid 2>/dev/null || true; rm -rf "$home"' EXIT

fail() {
    echo "The game $1." >&2
    tail -n 40 "$log" >&2
    exit 1
}

# Waits up to a minute for a condition, while the game lives.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + 60))
    until "$@"; do
        kill -0 $pid 2>/dev/null || fail "ended while it was to have $what"
        [ $SECONDS -lt $deadline ] || fail "never $what"
        sleep 0.2
    done
}

window=
found_window() { window=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -n 1) && [ -n "$window" ]; }
sized() { xdotool getwindowgeometry "$window" | grep -q "Geometry: ${width}x${height}"; }
picture() { import -window "$window" "$1"; }
has_drawn() { picture "$home/now.png" && [ "$(identify -format %k "$home/now.png")" -ge $fewest_colours ]; }
# An idle window draws nothing, so two pictures a moment apart agree once every move has ended.
still() {
    picture "$home/a.png" && sleep 0.3 && picture "$home/b.png" &&
        [ "$(compare -metric AE "$home/a.png" "$home/b.png" null: 2>&1)" = 0 ]
}
differs_from() { [ "$(compare -metric AE "$1" "$home/b.png" null: 2>&1)" != 0 ]; }
tap() {
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $1 click 1
}

wait_until "showed a window" found_window
xdotool windowsize "$window" "$width" "$height"
wait_until "took the size $size" sized
wait_until "drew" has_drawn
wait_until "came to rest on its menu" still
cp "$home/b.png" "$pictures/menu-arabic-$size.png"

tap "$robots"
wait_until "opened the robots' page" eval 'still && differs_from "$pictures/menu-arabic-$size.png"'
cp "$home/b.png" "$pictures/single-arabic-$size.png"

tap "$start"
wait_until "dealt a hand" grep -q '\[GRAPHICS\] act=deal' "$log"
# Only the picture waits for the deal to end.
sleep 2
picture "$pictures/dealt-arabic-$size.png"

kill -TERM $pid
wait $pid || fail "did not stop cleanly"
! grep -q '\.qml' "$log" || fail "warned of its QML"
echo "The game dealt a hand in Arabic at $size: $pictures"
