#!/usr/bin/env bash
set -euo pipefail
# check_floors_test.sh CHECK [TABLE]: the verdicts hold for floors.txt and for the table that the build makes of the
# targets' links alike.
check=$1
table=(${2:+"$2"})
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# expect VERDICT FILE LINE: the verdict on a sound tree with that one file added.
expect() {
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/core" "$tree/$(dirname "$2")"
    echo '#include "core/seat.h"' >"$tree/core/match.h"
    echo "$3" >"$tree/$2"
    local verdict=allowed
    "$check" "$tree" "${table[@]}" >/dev/null 2>&1 || verdict=refused
    [ $verdict = "$1" ] || { echo "$2 with '$3' was $verdict"; exit 1; }
}

expect allowed screens/menu/lobby/page.cpp '#include "platform/base/value.h"'
expect allowed games/whist/table/Table.qml 'import Tavlo.Games.Common'
expect allowed ui/Panel.qml 'import Tavlo.Engine as Engine'
expect refused core/user.cpp '#include "rooms/room.h"'
expect refused games/hearts/rules/robot.cpp '#include "games/whist/rules/robot.h"'
expect refused games/whist/rules/robot.cpp '#include "games/whist/vars.h"'
expect refused core/user.cpp '#include "core/../rooms/room.h"'
expect refused ui/Panel.qml 'import Tavlo.Screens.Menu'
expect refused core/seat.h '#include "core/match.h"'
expect allowed server/requests/tree_requests.cpp '#include "server/tree/tree.h"'
expect allowed server/voice/voice_relay.cpp '#include "server/connections/connection.h"'
expect refused server/tree/tree.cpp '#include "server/requests/tree_requests.h"'
expect refused server/documents/documents.cpp '#include "server/tree/tree.h"'
expect refused server/rights/caller.cpp '#include "server/auth/accounts.h"'
expect refused server/base/values.cpp '#include "server/store/store.h"'
expect refused server/voice/voice_relay.cpp '#include "server/router.h"'
