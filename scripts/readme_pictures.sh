#!/usr/bin/env bash
# readme_pictures.sh: plays the journeys whose pictures the README shows, and keeps small copies of those pictures in
# docs/pictures. Run it from the top of a built checkout after changing what they show.
set -euo pipefail
cd "$(dirname "$0")/.."
width=800

# picture in docs/pictures, the journey's picture in build/shots, and the journeys that take it
pictures=(
    "menu-arabic dominoes/main-arabic dominoes_journeys *DominoesOfflineIn.*"
    "dominoes dominoes/draw dominoes_journeys DominoesOffline.AStuckRobotDrawsWhileTheCounterFalls"
    "whist-online whist/online whist_journeys WhistJourney.AnOnlineMatchOutlastsATimeOutDuringTheCalls"
    "whist-arabic whist/calling-arabic whist_journeys *WhistInEither.*"
)

mkdir -p docs/pictures
for entry in "${pictures[@]}"; do
    read -r name shot program journeys <<<"$entry"
    rm -f "build/shots/$shot.png"
    "build/tests/bin/${program}_test" --gtest_filter="$journeys" >/dev/null
    # Without dithering the felt stays smooth in 256 colours.
    convert "build/shots/$shot.png" -resize "${width}x" -strip -dither None -colors 256 "PNG8:docs/pictures/$name.png"
    echo "docs/pictures/$name.png"
done
