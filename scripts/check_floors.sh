#!/usr/bin/env bash
# check_floors.sh SOURCES [TABLE]: fails on an include or a QML import that the table of floors (floors.txt beside this
# script unless another is given, as the build gives the one that it makes from the targets' links) does not allow, and
# on headers that include each other, or floors that stand on each other.
set -euo pipefail
floors=$(realpath "${2:-$(dirname "$0")/floors.txt}")
cd "$1"

# "file used" for each of our own includes and imports. The module Tavlo.Games.Common is the folder games/common.
uses() {
    grep -rE --include='*.h' --include='*.cpp' --include='*.qml' '^(#include "|import Tavlo\.)' . |
        sed -E -e 's|^\./||' \
            -e 's|:#include "([^"]*)".*| \1|' \
            -e '/:import /{ s|:import Tavlo\.([A-Za-z.]*).*| \L\1/|; s| engine/| platform/engine/|; :dot; s|( .*)\.|\1/|; t dot }'
}

# The floors themselves stand in one order: a circle among them would allow everything in it.
awk '!/^#/ { for (i = 2; i <= NF; i++) print $1, $i }' "$floors" | tsort >/dev/null

uses | awk '
    function floor_of(path) {
        while (sub(/\/[^\/]*$/, "", path)) if (path in below) return path
        return ""
    }
    function stands_on(upper, lower,    names, i) {
        if (upper == lower) return 1
        for (i = split(below[upper], names); i > 0; i--) if (stands_on(names[i], lower)) return 1
        return 0
    }
    NR == FNR { if (!/^#/) { name = $1; $1 = ""; below[name] = $0 }; next }
    $2 ~ /\.moc$/ { next }
    floor_of($1) == "" || $2 ~ /\.\./ || !stands_on(floor_of($1), floor_of($2)) { print $1 " may not use " $2; broken = 1 }
    END { exit broken }
' "$floors" -

uses | tsort >/dev/null
