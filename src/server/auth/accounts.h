#pragma once

#include <optional>

#include "platform/base/random.h"
#include "server/auth/throttle.h"
#include "server/connections/completion.h"
#include "server/connections/connection.h"
#include "server/store/store.h"

namespace tavlo::server {

class Documents;
class GroupCommit;
class Sessions;
class SlowJobs;
struct Options;

// What signing in and resetting a password both work with.
struct AuthContext {
    const Options& options;
    Clock& clock;
    Store& store;
    GroupCommit& commits;
    Documents& documents;
    Sessions& sessions;
    SlowJobs& jobs;
    PasswordWaits& passwordWaits;

    // An account lives on after an administrator has deleted its document, so that its devices learn of it.
    bool IsDisabled(const QString& userId) const;
    // Throws a Refusal for an unknown address or a disabled account.
    Account ActiveAccount(const QString& email) const;
};

// The ways to sign in. Each answers with a Session.
class Accounts {
public:
    explicit Accounts(const AuthContext& context);

    void SignUp(const ConnectionPtr& connection, Completion done);
    Value Resume(Connection& connection, const QString& token);
    void LogIn(const ConnectionPtr& connection, const wire::SignInWithEmail& login, Completion done);
    void Link(const ConnectionPtr& connection, const wire::LinkEmail& link, Completion done);

private:
    QString UnusedId();
    Account LinkableAccount(const Connection& connection, const QString& email) const;
    QByteArray KnownDevice(const QString& userId, const QString& proof) const;
    QString NewDeviceProof(const QString& userId, const QByteArray& given);
    // Gives the device a proof of the sign-in, unless it proved itself with one.
    Value StartSession(const ConnectionPtr& connection, const Account& account, const QByteArray& device = {});
    void Finish(const std::function<Value()>& change, Completion done);

    AuthContext context;
    // Set for a seeded service. An id is no secret, and who has which one decides the order of a room's users.
    std::optional<Random> idDraws;
};

}  // namespace tavlo::server
