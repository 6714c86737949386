#!/usr/bin/env bash
# see_it_draw.sh PICTURE TITLE GAME [ARGUMENT...]: starts GAME on the current X display with a fresh profile, waits
# until its window, named TITLE, shows something, and asks it to stop. Fails unless it drew, said nothing of its QML
# and stopped cleanly.
set -euo pipefail
picture=$1 title=$2
shift 2
fewest_colours=200
patience=60

home=$(mktemp -d)
mkdir -p "$(dirname "$picture")"
XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home XDG_CACHE_HOME=$home XDG_RUNTIME_DIR=$home "$@" 2>"$home/log" &
pid=$!
trap 'kill -KILL $pid 2>/dev/null || true; rm -rf "$home"' EXIT

fail() {
    cat "$home/log" >&2
    echo "$title $1." >&2
    exit 1
}

has_drawn() {
    local window
    window=$(xdotool search --onlyvisible --pid $pid | head -n 1) &&
        [ "$(xdotool getwindowname "$window")" = "$title" ] &&
        import -window "$window" "$picture" &&
        [ "$(identify -format %k "$picture")" -ge $fewest_colours ]
}

started=$SECONDS
until has_drawn; do
    kill -0 $pid 2>/dev/null || fail "ended before it drew"
    [ $((SECONDS - started)) -lt $patience ] || fail "drew nothing in a minute"
    sleep 0.2
done

kill -TERM $pid
wait $pid || fail "did not stop cleanly"
! grep -q '\.qml' "$home/log" || fail "warned of its QML"
echo "$title draws: $picture"
