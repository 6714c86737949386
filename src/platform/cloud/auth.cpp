/*
 * Restores the saved sign-in and proofs, changes them through requests on the connection, and
 * writes them back to the file. Answers to a sign-in and to a resumed token both end in Adopt,
 * which updates user, token and proofs, hands the token to the connection, saves, and only then
 * announces a different user. Callers who want an anonymous account wait in a list that is served
 * as soon as the connection is ready.
 */
#include "platform/cloud/auth.h"

#include "platform/cloud/connection.h"

#include <algorithm>

namespace tavlo {
namespace {

// Enough for the accounts that a household shares a device between.
constexpr std::size_t keptProofs = 8;

std::optional<Session> ReadSession(const Value& value) {
    try {
        return ToSession(value);
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace

Auth::Auth(Connection& connection, const QString& folder) : connection(connection), file(folder, "sign_in.cbor") {
    const Value saved = file.Load();
    if (const auto kept = ReadSession(saved)) {
        user = kept->user;
        token = kept->token;
        connection.SetToken(token);
        // A file of an earlier version keeps the proof of its account alone.
        if (!kept->device.isEmpty()) proofs.push_back({user->id, user->email, kept->device});
    }
    for (const Value& kept : saved["proofs"].IsList() ? saved["proofs"].AsList() : ValueList()) {
        if (!kept["id"].IsText() || !kept["email"].IsText() || !kept["proof"].IsText()) continue;
        // Replaces an entry with the same id, such as the one just taken from the session, so that
        // an account has one proof.
        std::erase_if(proofs, [&](const Proof& proof) { return proof.userId == kept["id"].AsText(); });
        proofs.push_back({kept["id"].AsText(), kept["email"].AsText(), kept["proof"].AsText()});
    }
    connect(&connection, &Connection::Resumed, this, &Auth::OnResumed);
    connect(&connection, &Connection::Ready, this, &Auth::AskForAnonymousAccount);
}

void Auth::SignInAnonymously(Done done) {
    awaitingAnonymous.push_back(std::move(done));
    // Only the first waiter asks, and later ones share its answer, so that several calls make one
    // account. While the connection is not up, Ready sets off the request instead.
    if (awaitingAnonymous.size() == 1 && connection.Up()) AskForAnonymousAccount();
}

void Auth::SignInWithEmail(const QString& email, const QString& password, Done done) {
    SignIn(wire::SignInWithEmail{email, password, ProofFor(email)}, std::move(done));
}

void Auth::LinkEmail(const QString& email, const QString& password, Done done) {
    SignIn(wire::LinkEmail{email, password}, std::move(done));
}

void Auth::SendPasswordReset(const QString& email, Done done) {
    connection.Request(wire::RequestPasswordReset{email}, std::move(done));
}

void Auth::SignIn(wire::Operation operation, Done done) {
    // Adopt runs before the caller's code, which therefore finds the new user in place.
    const auto adopt = [this, done](const Error& error, const Value& session) { done(error ? error : Adopt(session)); };
    connection.Request(std::move(operation), Callback<Value>(this, adopt));
}

void Auth::AskForAnonymousAccount() {
    if (awaitingAnonymous.empty()) return;
    const auto finish = [this](const Error& error) {
        // The waiters stay in the list, and the next Ready asks again for all of them.
        if (error.code == ErrorCode::Offline) return;
        // The list is emptied first, so that a waiter that asks again from its callback starts a
        // new request.
        for (const Done& done : std::exchange(awaitingAnonymous, {})) done(error);
    };
    SignIn(wire::SignInAnonymously{}, {this, finish});
}

void Auth::OnResumed(const Error& error, const Value& session) {
    if (!error) {
        Adopt(session);
        return;
    }
    // A sign-in ends as a reset ends the account's proofs, or with the account.
    std::erase_if(proofs, [&](const Proof& proof) { return proof.userId == UserId(); });
    // Cleared only now, since the erase above still needs the user's id.
    user.reset();
    token.clear();
    Save();
    emit UserChanged();
}

Error Auth::Adopt(const Value& answer) {
    const auto session = ReadSession(answer);
    if (!session) return {ErrorCode::BadRequest, "The server's answer is no sign-in"};
    // An answer that changes nothing costs no write to the file.
    if (session->user == user && session->token.isEmpty() && session->device.isEmpty()) return {};

    // Compared before the user is overwritten. An answer that keeps the id, as when an e-mail is
    // linked, emits no UserChanged.
    const bool somebodyElse = session->user.id != UserId();
    user = session->user;
    if (!session->token.isEmpty()) token = session->token;
    const auto own = std::ranges::find(proofs, user->id, &Proof::userId);
    QString proof = own != proofs.end() ? own->proof : QString();
    if (!session->device.isEmpty()) proof = session->device;
    // The proof was copied out above, as erasing invalidates the iterator. Erasing and adding
    // again moves the account to the back with its current e-mail, so that a ninth account pushes
    // out the one at the front.
    if (own != proofs.end()) proofs.erase(own);
    if (!proof.isEmpty()) proofs.push_back({user->id, user->email, proof});
    if (proofs.size() > keptProofs) proofs.erase(proofs.begin());
    connection.SetToken(token);
    Save();
    if (somebodyElse) emit UserChanged();
    return {};
}

void Auth::Save() const {
    ValueList kept;
    for (const Proof& proof : proofs) {
        kept.push_back(ValueMap{{"id", proof.userId}, {"email", proof.email}, {"proof", proof.proof}});
    }
    // Nobody signed in keeps the proofs alone.
    Value saved = user ? ToValue(Session{*user, token}) : Value(ValueMap{});
    saved.EditMap()["proofs"] = std::move(kept);
    file.Save(saved);
}

// The server keeps an account's address as it was typed, trimmed and in lower case.
QString Auth::ProofFor(const QString& email) const {
    const QString address = email.trimmed().toLower();
    const auto found = std::ranges::find(proofs, address, &Proof::email);
    // An empty address gets no proof, even if an entry is kept with an empty e-mail.
    return found != proofs.end() && !address.isEmpty() ? found->proof : QString();
}

}  // namespace tavlo
