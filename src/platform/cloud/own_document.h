#pragma once

#include <QObject>

#include <deque>

#include "platform/cloud/callback.h"
#include "platform/cloud/feed.h"
#include "platform/cloud/private_file.h"
#include "platform/wire/document.h"

namespace tavlo {

class Auth;
class Connection;
class Subscriptions;

// The signed-in player's "Users" document, which works offline too. The last known fields and every update that the
// server has not yet answered are on disk; the updates are numbered, so that sending one again does no harm.
class OwnDocument : public QObject {
public:
    OwnDocument(Connection& connection, Subscriptions& subscriptions, const Auth& auth, Clock& clock,
                const QString& folder);
    ~OwnDocument() override;

    bool Is(const DocumentPath& path) const;
    Listener Listen(Watcher::Handler handler) { return feed.Listen(std::move(handler)); }
    void Update(const ValueMap& fields, Done done);

private:
    struct Unanswered {
        std::int64_t sequence;
        ValueMap fields;
        Instant madeAt;
    };

    DocumentWrite WriteOf(const Unanswered& update) const;
    void Send(const Unanswered& update, Done done);
    void OnAnswer(std::int64_t sequence, const Error& error, const Done& done);
    void FollowUser();
    void CatchUp();
    void OnReplayed(const Error& error);
    void GoOffline();
    Value WithUpdate(const Value& fields, const Unanswered& update) const;
    void Show();
    void Load();
    bool Save();
    void SaveSoon();

    Connection& connection;
    Subscriptions& subscriptions;
    const Auth& auth;
    Clock& clock;
    PrivateFile file;
    Feed feed;

    QString userId;
    QString origin;
    std::int64_t lastSequence = 0;
    std::optional<Value> confirmed;
    std::deque<Unanswered> unanswered;

    // Held only while caught up. Until then updates go one at a time, and are shown on top of `confirmed`.
    Listener live;
    bool replaying = false;
    bool unsaved = false;
};

}  // namespace tavlo
