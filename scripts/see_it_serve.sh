#!/usr/bin/env bash
# see_it_serve.sh SERVER: starts SERVER on a free port of loopback with a fresh data folder, asks it over HTTP for one
# of the pictures that it serves, and stops it. Fails unless it answered with the picture and stopped cleanly.
set -euo pipefail
server=$1
patience=30

data=$(mktemp -d)
mkfifo "$data/said"
"$server" serve --title Zamrok --data "$data/zamrok" --listen 127.0.0.1:0 >"$data/said" 2>"$data/log" &
pid=$!
trap 'kill -KILL $pid 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    cat "$data/log" >&2
    echo "The server $1." >&2
    exit 1
}

# It names its port once it holds it: "listening on ws://127.0.0.1:PORT".
exec {said}<"$data/said"
read -r -t $patience line <&$said || fail "named no port in $patience seconds"
port=${line##*:}
[[ $port =~ ^[0-9]+$ ]] || fail "said '$line' rather than where it listens"

exec {socket}<>/dev/tcp/127.0.0.1/"$port"
printf 'GET /resources/tables_0.jpg HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&$socket
answer=$(timeout $patience head -c 4096 <&$socket | tr -d '\0' | head -n 1 | tr -d '\r') || true
exec {socket}>&-
[ "$answer" = "HTTP/1.1 200 OK" ] || fail "answered '$answer' for a picture"

kill -TERM $pid
wait $pid || fail "did not stop cleanly"
echo "The server answers on port $port and stops cleanly."
