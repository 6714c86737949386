#pragma once

#include "platform/engine/node.h"
#include "screens/shared/dialogs/confirmation_dialog.h"
#include "screens/shared/dialogs/edit_dialog.h"

namespace tavlo {

class Templates;

// What a screen shows over its panels without touching their stack. `canvas` is the navigator's.
class Dialogs {
public:
    Dialogs(Templates& templates, Navigator& navigator, const Node& canvas, const AccountState& account);

    // Whether the panels are out of the player's reach.
    bool AnyOpen() const { return confirmation.IsOpen() || edit.IsOpen() || blocker.Active(); }

    ConfirmationDialog confirmation;
    EditDialog edit;
    // "BLOCKER": active while the screen waits for the network.
    const Node blocker;
};

}  // namespace tavlo
