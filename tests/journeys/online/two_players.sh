#!/usr/bin/env bash
# two_players.sh GAME SERVER PICTURES: a real server, and two real games in windows of the current X display that meet
# on it. Each is a newcomer, in English, who makes the taps of two_players_taps.txt: a handle, then a quick match. The
# two quick matches meet at one table, and nobody moves: the turn timer plays for both, and the hand must end and the
# next be dealt in both games. It leaves a picture of each window in PICTURES.
set -euo pipefail
game=$1 server=$2 pictures=$3
width=1280 height=720
taps=$(grep -v '^#' "$(dirname "$0")/two_players_taps.txt")

home=$(mktemp -d)
mkdir -p "$pictures" "$home/data"
pids=()
trap 'for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done; rm -rf "$home"' EXIT

"$server" serve --title Dominoes --data "$home/data" --listen 127.0.0.1:0 >"$home/server.log" 2>&1 &
pids+=($!)

fail() {
    echo "$1." >&2
    for log in "$home"/*.log; do echo "== $log" >&2; tail -n 30 "$log" >&2; done
    exit 1
}

# Waits up to two minutes for a condition.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + 120))
    until "$@"; do
        for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null || fail "A program ended while waiting until $what"; done
        [ $SECONDS -lt $deadline ] || fail "It never happened that $what"
        sleep 0.2
    done
}

listening() { grep -q '^listening on ' "$home/server.log"; }
wait_until "the server listened" listening
address=$(sed -n 's/^listening on //p' "$home/server.log" | head -n 1)

windows=()
start_player() {
    local name=$1 x=$2
    mkdir -p "$home/$name"
    LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 QT_LOGGING_RULES="tavlo.debug=true" \
        XDG_CONFIG_HOME=$home/$name XDG_DATA_HOME=$home/$name XDG_CACHE_HOME=$home/$name XDG_RUNTIME_DIR=$home/$name \
        "$game" --title Dominoes --server "$address" 2>"$home/$name.log" &
    local pid=$!
    pids+=($pid)
    local window=
    found() { window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$window" ]; }
    wait_until "$name showed a window" found
    xdotool windowsize "$window" $width $height windowmove "$window" "$x" 0
    sized() { xdotool getwindowgeometry "$window" | grep -q "Geometry: ${width}x${height}"; }
    wait_until "$name's window took its size" sized
    windows+=("$window")
}

# A tap lands once its panel is up; the handle's field waits for the back end to be reached.
settled() { sleep 2; }
play_taps() {
    local name=$1 window=$2
    while IFS='|' read -r path x y typed <&3; do
        settled
        xdotool mousemove --window "$window" "$x" "$y" click 1
        if [ -n "$typed" ]; then
            xdotool type --window "$window" --delay 50 "${typed}${name}"
        fi
    done 3<<<"$taps"
}

start_player ann 0
start_player bob 1280
# Long enough for both to be signed in and asked for a handle.
sleep 8
play_taps ann "${windows[0]}"
play_taps bob "${windows[1]}"

deals() { grep -c '\[GRAPHICS\] act=deal' "$home/$1.log" || true; }
both_dealt_twice() { [ "$(deals ann)" -ge 2 ] && [ "$(deals bob)" -ge 2 ]; }
wait_until "both games dealt a second hand" both_dealt_twice
for index in 0 1; do import -window "${windows[$index]}" "$pictures/two-players-$index.png"; done

for pid in "${pids[@]}"; do kill -TERM "$pid"; done
for pid in "${pids[@]}"; do wait "$pid" || fail "A program did not stop cleanly"; done
pids=()
! grep -q '\.qml' "$home/ann.log" "$home/bob.log" || fail "A game warned of its QML"
echo "Two games played a hand together on a server: $pictures"
