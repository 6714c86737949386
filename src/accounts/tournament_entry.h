#pragma once

#include <QObject>

#include "accounts/accounts_context.h"
#include "platform/cloud/callback.h"

namespace tavlo {

// Puts the player on a tournament's list, or takes them off it. The fee is the caller's to pay.
class TournamentEntry : public QObject {
public:
    explicit TournamentEntry(const AccountsContext& context) : context(context) {}

    // `checksum` is the tournament's counter "c", as the caller last read it.
    void RegisterForTournament(const QString& id, qint64 checksum, Done done = {}, bool unregister = false);

private:
    AccountsContext context;
};

}  // namespace tavlo
