#pragma once

#include <QObject>

#include "accounts/accounts_context.h"
#include "platform/base/value.h"

namespace tavlo {

class AccountSession;
class AccountWriter;
class Links;
class Notifications;

// Publishes this player's push token, and acts on a push that brings them back to the game. While they are in it, the
// pop-ups speak instead.
class Pushes : public QObject {
public:
    Pushes(const AccountsContext& context, const AccountSession& session, AccountWriter& writer,
           Notifications& notifications, Links& links)
        : context(context), session(session), writer(writer), notifications(notifications), links(links) {}

    // At each snapshot. It subscribes only once in a run, and offers each token once.
    void GetToken();
    void StopListening() { disconnect(subscription); }

private:
    void OnTokenReceived(const QString& token);
    void OnMessageReceived(const ValueMap& data);
    void OpenWebPage(const QString& address);

    AccountsContext context;
    const AccountSession& session;
    AccountWriter& writer;
    Notifications& notifications;
    Links& links;
    bool tokenListenedTo = false;
    QString lastToken;
    QMetaObject::Connection subscription;
};

}  // namespace tavlo
