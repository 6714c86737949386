#include "platform/cloud/auth.h"

#include "platform/cloud/connection.h"

namespace tavlo {
namespace {

std::optional<Session> ReadSession(const Value& value) {
    try {
        return ToSession(value);
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace

Auth::Auth(Connection& connection, const QString& folder) : connection(connection), file(folder, "sign_in.cbor") {
    if (const auto kept = ReadSession(file.Load())) {
        user = kept->user;
        token = kept->token;
        device = kept->device;
        connection.SetToken(token);
    }
    connect(&connection, &Connection::Resumed, this, &Auth::OnResumed);
    connect(&connection, &Connection::Ready, this, &Auth::AskForAnonymousAccount);
}

void Auth::SignInAnonymously(Done done) {
    awaitingAnonymous.push_back(std::move(done));
    if (awaitingAnonymous.size() == 1 && connection.Up()) AskForAnonymousAccount();
}

void Auth::SignInWithEmail(const QString& email, const QString& password, Done done) {
    SignIn(wire::SignInWithEmail{email, password, device}, std::move(done));
}

void Auth::LinkEmail(const QString& email, const QString& password, Done done) {
    SignIn(wire::LinkEmail{email, password}, std::move(done));
}

void Auth::SendPasswordReset(const QString& email, Done done) {
    connection.Request(wire::RequestPasswordReset{email}, std::move(done));
}

void Auth::SignIn(wire::Operation operation, Done done) {
    const auto adopt = [this, done](const Error& error, const Value& session) { done(error ? error : Adopt(session)); };
    connection.Request(std::move(operation), Callback<Value>(this, adopt));
}

void Auth::AskForAnonymousAccount() {
    if (awaitingAnonymous.empty()) return;
    const auto finish = [this](const Error& error) {
        if (error.code == ErrorCode::Offline) return;
        for (const Done& done : std::exchange(awaitingAnonymous, {})) done(error);
    };
    SignIn(wire::SignInAnonymously{}, {this, finish});
}

void Auth::OnResumed(const Error& error, const Value& session) {
    if (!error) {
        Adopt(session);
        return;
    }
    user.reset();
    token.clear();
    device.clear();
    file.Save({});
    emit UserChanged();
}

Error Auth::Adopt(const Value& answer) {
    const auto session = ReadSession(answer);
    if (!session) return {ErrorCode::BadRequest, "The server's answer is no sign-in"};
    if (session->user == user && session->token.isEmpty() && session->device.isEmpty()) return {};

    const bool somebodyElse = session->user.id != UserId();
    user = session->user;
    if (!session->token.isEmpty()) token = session->token;
    if (!session->device.isEmpty()) device = session->device;
    connection.SetToken(token);
    file.Save(ToValue(Session{*user, token, device}));
    if (somebodyElse) emit UserChanged();
    return {};
}

}  // namespace tavlo
