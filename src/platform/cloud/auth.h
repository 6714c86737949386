#pragma once

#include <QObject>

#include <optional>
#include <vector>

#include "platform/cloud/callback.h"
#include "platform/cloud/private_file.h"
#include "platform/wire/messages.h"
#include "platform/wire/session.h"

namespace tavlo {

class Connection;

// Who is signed in. The sign-in of an earlier run is there from the start, online or not.
class Auth : public QObject {
    Q_OBJECT

public:
    Auth(Connection& connection, const QString& folder);

    const std::optional<AuthUser>& CurrentUser() const { return user; }
    // Empty when nobody is signed in.
    QString UserId() const { return user ? user->id : QString(); }

    // Makes a new account. It waits for a connection, however long that takes.
    void SignInAnonymously(Done done = {});
    void SignInWithEmail(const QString& email, const QString& password, Done done = {});
    // The account keeps its id.
    void LinkEmail(const QString& email, const QString& password, Done done = {});
    void SendPasswordReset(const QString& email, Done done = {});

signals:
    // Somebody else is signed in, or nobody, as after a password reset.
    void UserChanged();

private:
    void SignIn(wire::Operation operation, Done done);
    void AskForAnonymousAccount();
    void OnResumed(const Error& error, const Value& session);
    Error Adopt(const Value& answer);
    void Save() const;
    // The proof that the device holds of the account with that address, or empty.
    QString ProofFor(const QString& email) const;

    Connection& connection;
    PrivateFile file;
    std::optional<AuthUser> user;
    QString token;
    // The proofs that this device has signed in to accounts, each of which spares the device's sign-in by e-mail to
    // its account the waits that strangers' wrong passwords make. They are kept beside the token, the latest last, so
    // that signing in to another account on the device keeps the proof of the first.
    struct Proof {
        QString userId;
        QString email;
        QString proof;
    };
    std::vector<Proof> proofs;
    std::vector<Done> awaitingAnonymous;
};

}  // namespace tavlo
