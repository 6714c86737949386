#pragma once

#include <QObject>

#include "accounts/accounts_context.h"
#include "platform/cloud/callback.h"

namespace tavlo {

struct User;

// A block is recorded on both sides: in the blocker's "blockedPlayers" and in the other player's "blockedBy".
class Blocking : public QObject {
public:
    explicit Blocking(const AccountsContext& context) : context(context) {}

    bool IsBlocked(const QString& userId) const;
    // Blocks the user, or unblocks them. A full list shows its banner before the answer.
    void UpdateBlockedPlayers(const User& user, bool add, Done done = {});
    // Once for each account: fills in "blockedBy" for the blocks that are older than that field.
    void UpdateOthersBlockedBy();

private:
    AccountsContext context;
};

}  // namespace tavlo
