#pragma once

#include <QObject>

#include "core/texts/text.h"
#include "platform/base/instant.h"

namespace tavlo {

class AccountState;
struct User;

// Where a friend is, as a PresenceLabel shows it.
struct PresenceStatus {
    Q_GADGET
    Q_PROPERTY(tavlo::Text caption MEMBER caption)
    Q_PROPERTY(bool online MEMBER online)
    Q_PROPERTY(bool atTable MEMBER atTable)
    Q_PROPERTY(bool typing MEMBER typing)

public:
    static PresenceStatus Of(const User& user, const AccountState& account, Instant now);
    static PresenceStatus Typing();

    // The lower is the easier to reach: free, then at a table, then offline.
    int Remoteness() const { return !online ? 2 : atTable ? 1 : 0; }

    bool operator==(const PresenceStatus&) const = default;

    Text caption;
    bool online = false;
    bool atTable = false;
    bool typing = false;
};

}  // namespace tavlo
