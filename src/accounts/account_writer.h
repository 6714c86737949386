#pragma once

#include <QObject>

#include "accounts/accounts_context.h"
#include "platform/base/value.h"
#include "platform/cloud/callback.h"

namespace tavlo {

struct User;

// Updates "Users" documents. Nothing changes in memory: the player's own changes come back with the next snapshot,
// offline too. Without an account nothing is written, and the answer is a failure.
class AccountWriter : public QObject {
public:
    explicit AccountWriter(const AccountsContext& context) : context(context) {}

    // Also stamps "lastSeen".
    void UpdateMyAccount(const QString& property, Value value, Done done = {});
    // Exactly these fields, by dotted paths. False when nothing is sent; an empty map is not answered either.
    bool UpdateMyAccount(ValueMap props, Done done = {});
    void IncrementAccountProperty(const QString& property, qint64 delta);
    void AddUnlockable(const QString& code);
    void AddPurchase(const QString& code);

    // Another player's document, as far as the server allows.
    void UpdateUserAccount(const QString& userId, ValueMap props, Done done = {});
    void UpdateUserDoc(const User& target, const QString& field, Value newData);

private:
    void Send(const QString& userId, ValueMap props, const Done& done);

    AccountsContext context;
};

}  // namespace tavlo
