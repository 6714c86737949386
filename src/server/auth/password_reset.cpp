#include "server/auth/password_reset.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "server/auth/credentials.h"
#include "server/auth/reset_mail.h"
#include "server/auth/secrets.h"
#include "server/auth/slow_jobs.h"
#include "server/requests/sessions.h"
#include "server/store/group_commit.h"

namespace tavlo::server {
namespace {

constexpr std::chrono::seconds reissueDelay{1};

Page RefusalPage(const Error& error, const QString& token) {
    switch (error.code) {
        case ErrorCode::InvalidToken: return DeadLinkPage();
        case ErrorCode::MissingPassword:
        case ErrorCode::WeakPassword: return WeakPasswordPage(token);
        default: return ResetFailedPage();
    }
}

}  // namespace

PasswordReset::PasswordReset(const AuthContext& context) : context(context), mails(context.clock, limits::resetMails) {}

// A reset stands only with its mail sent, and the mail cannot be taken back: so it goes first, and the ticket that
// replaces the old link is stored only once it has gone, and then however long the store takes. A mail that cannot be
// sent leaves the old link working and gives back the try that it counted. Mails may go, and tickets be stored, in
// another order than their resets were asked for: the link that works is always that of the last one mailed.
void PasswordReset::Request(const QString& typedEmail, Completion done) {
    QString email;
    QString userId;
    const Error refused = context.commits.Try([&] {
        email = CheckedEmail(typedEmail);
        userId = context.ActiveAccount(email).id;
        mails.Count(userId);
    });
    if (refused) return done(refused, {});
    const QString token = NewToken();
    const std::uint64_t turn = ++asked;
    Mail(email, token, [=, this](const Error& error, const Value&) {
        if (!error) return Issue(email, token, turn, done);
        mails.GiveBack(userId);
        done(error, {});
    });
}

void PasswordReset::Issue(const QString& email, const QString& token, std::uint64_t turn, Completion done) {
    const auto issue = [&] {
        const Account account = context.ActiveAccount(email);
        // A later reset has stored its link, or the password has been reset since this one was asked for.
        if (Standing(account.id) >= turn) return;
        context.commits.Writing().PutResetTicket(HashToken(token),
                                                 {account.id, context.clock.UtcNow() + resetLinkLifetime});
        Stand(account.id, turn);
    };
    context.commits.Run(issue, [=, this](const Error& error) {
        if (error.code != ErrorCode::Storage) return done(error, {});
        context.clock.After(reissueDelay, &owner, [=, this] { Issue(email, token, turn, done); });
    });
}

std::uint64_t PasswordReset::Standing(const QString& userId) const {
    const auto found = standing.find(userId);
    return found == standing.end() ? 0 : found->second;
}

void PasswordReset::Stand(const QString& userId, std::uint64_t turn) {
    context.commits.OnRollback([this, userId, was = Standing(userId)] { standing[userId] = was; });
    standing[userId] = turn;
}

Page PasswordReset::Show(const QString& token) {
    const Error error = context.commits.Try([&] { AccountToReset(token); });
    return error ? RefusalPage(error, token) : ResetFormPage(token);
}

void PasswordReset::Submit(const QString& token, const QString& password, std::function<void(Page)> answer) {
    const auto conclude = [token, answer](const Error& error) {
        answer(error ? RefusalPage(error, token) : ResetDonePage());
    };
    const Error refused = context.commits.Try([&] {
        AccountToReset(token);
        CheckNewPassword(password);
    });
    if (refused) return conclude(refused);

    const auto hash = [password, cheaply = context.options.hasty] { return HashPassword(password, cheaply); };
    context.jobs.Run(hash, [=, this](const Error& error, const QByteArray& passwordHash) {
        if (error) return conclude(error);
        context.commits.Run([&] { SetPassword(token, passwordHash); }, conclude);
    });
}

void PasswordReset::Mail(const QString& email, const QString& token, Completion done) {
    const auto send = [options = context.options, email, token] { return SendResetMail(options, email, token); };
    context.jobs.Run(send, [done](const Error& error, bool sent) {
        if (error || sent) return done(error, {});
        qCWarning(logTavlo) << "A password-reset mail could not be sent.";
        done({ErrorCode::Storage, "The mail could not be sent"}, {});
    });
}

Account PasswordReset::AccountToReset(const QString& token) const {
    const auto ticket = context.store.FindResetTicket(HashToken(token));
    const bool live = ticket && context.clock.UtcNow() < ticket->expiresAt;
    const auto account = live ? context.store.FindAccount(ticket->userId) : std::nullopt;
    if (!account) throw Refusal(ErrorCode::InvalidToken, "The link is no longer valid");
    return *account;
}

void PasswordReset::SetPassword(const QString& token, const QByteArray& passwordHash) {
    if (passwordHash.isEmpty()) throw Refusal(ErrorCode::TooManyRequests, "The server is busy");
    Account account = AccountToReset(token);
    account.passwordHash = passwordHash;
    context.commits.Writing().PutAccount(account);
    context.commits.Writing().RevokeSecrets(account.id);
    Stand(account.id, asked);
    context.commits.OnCommit([this, userId = account.id] {
        context.passwordWaits.Right(userId);
        for (const ConnectionPtr& connection : context.sessions.OfUser(userId)) context.sessions.Close(connection->id);
    });
}

}  // namespace tavlo::server
