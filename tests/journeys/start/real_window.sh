#!/usr/bin/env bash
# real_window.sh GAME WIDTHxHEIGHT PICTURES: a first start in Arabic, on a server that cannot be reached, in a real
# window of the current X display. It makes the taps that real_window_taps.txt lists for that size: they switch the
# language to English and back, which must bring back the very picture of the start, and then play the robots, which
# must deal a hand. It leaves a picture of each step in PICTURES.
set -euo pipefail
game=$1 size=$2 pictures=$3
width=${size%x*} height=${size#*x}
fewest_colours=200

steps=$(awk -v size="$size" '$1 == size { print $2, $3, $4, $5 }' "$(dirname "$0")/real_window_taps.txt")
[ -n "$steps" ] || { echo "No taps are known at $size." >&2; exit 2; }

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
# Drawing the same again may round a colour otherwise, by a shade.
same() { [ "$(compare -metric AE -fuzz 1% "$1" "$2" null: 2>&1)" = 0 ]; }
# An idle window draws nothing, so two pictures a moment apart agree once every move has ended.
still_for() { picture "$home/a.png" && sleep "$1" && picture "$home/b.png" && same "$home/a.png" "$home/b.png"; }
answered() { still_for 0.3 && ! same "$home/before.png" "$home/b.png"; }
# Long enough for a banner to come and go.
at_rest() { still_for 4; }

wait_until "showed a window" found_window
xdotool windowsize "$window" "$width" "$height"
wait_until "took the size $size" sized
wait_until "drew" has_drawn
wait_until "came to rest on its menu, with no banner" at_rest
start=$pictures/arabic-$size-start.png
cp "$home/b.png" "$start"

step=0
while read -r path x y mark <&3; do
    step=$((step + 1))
    cp "$home/b.png" "$home/before.png"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    name=$pictures/arabic-$size-$step-${path//\//-}.png
    if [ "$mark" = deals ]; then
        wait_until "dealt a hand" grep -q '\[GRAPHICS\] act=deal' "$log"
        # Only the picture waits for the deal to end.
        sleep 2
        picture "$name"
    elif [ "$mark" = as-at-start ]; then
        wait_until "came to rest after tapping $path" at_rest
        cp "$home/b.png" "$name"
        same "$start" "$name" || fail "did not look as it did at the start after tapping $path: see $name"
    else
        wait_until "answered the tap on $path" answered
        cp "$home/b.png" "$name"
    fi
done 3<<<"$steps"
grep -q '\[GRAPHICS\] act=deal' "$log" || fail "was never asked to deal"

kill -TERM $pid
wait $pid || fail "did not stop cleanly"
! grep -q '\.qml' "$log" || fail "warned of its QML"
echo "The game dealt a hand in Arabic at $size: $pictures"
