#pragma once

#include <QObject>

#include "platform/cloud/listener.h"
#include "rooms/rooms_context.h"

namespace tavlo {

// Keeps the player's online mark and current table true across lost connections.
class Presence : public QObject {
    Q_OBJECT

public:
    explicit Presence(const RoomsContext& context) : context(context) {}

    // For whoever is signed in now; it replaces the check of an earlier account.
    void AttachPresenceCheck();
    bool presenceCheckAttached() const { return static_cast<bool>(connected); }

    // Without a network, also tells the player so.
    bool CheckNetworkReachability() const;
    // Whether tables may be listed and joined. The only refusal with a banner is the network's.
    bool ReadyForTables() const;

signals:
    // The server says that the account is disabled or gone.
    void SuspiciousActivityDetected();

private:
    void Announce(const QString& userId);

    RoomsContext context;
    Listener connected;
};

}  // namespace tavlo
