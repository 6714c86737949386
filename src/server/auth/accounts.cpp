/*
 * Signs devices in, by a new account, a token or an email with a password, and adds an email to an
 * account that has none. Refusals are thrown inside a commit step, which turns them into an error
 * for the completion, while Resume throws straight to its caller. Password work goes to the slow
 * jobs, so LogIn and Link check once before it and again in the change that follows. Writes pass
 * through Finish, which answers by way of the commit. The store receives only hashes of tokens and
 * device proofs, so the answer is the one place where they appear in full.
 */
#include "server/auth/accounts.h"

#include "core/ids.h"
#include "platform/base/clock.h"
#include "platform/wire/session.h"
#include "server/auth/credentials.h"
#include "server/auth/secrets.h"
#include "server/auth/slow_jobs.h"
#include "server/base/names.h"
#include "server/base/options.h"
#include "server/documents/documents.h"
#include "server/requests/sessions.h"
#include "server/store/group_commit.h"

namespace tavlo::server {
namespace {

constexpr int userIdLength = 28;

// An empty token or device means that none was issued: Resume gives neither, and Link gives a
// device proof but no token.
Value SessionOf(const Account& account, const QString& token = {}, const QString& device = {}) {
    return ToValue(Session{{account.id, account.email, account.createdAt}, token, device});
}

}  // namespace

Accounts::Accounts(const AuthContext& context) : context(context) {
    if (context.options.seed) idDraws.emplace(*context.options.seed);
}

// A missing user document is what marks an account as disabled, so SignUp has to write one
// together with the account.
bool AuthContext::IsDisabled(const QString& userId) const {
    // Every sign-in asks, so the document itself is left unread.
    return !documents.Exists({collections::users, userId});
}

Account AuthContext::ActiveAccount(const QString& email) const {
    const auto account = store.FindAccountByEmail(email);
    if (!account) throw Refusal(ErrorCode::UserNotFound, "User not found");
    if (IsDisabled(account->id)) throw Refusal(ErrorCode::UserDisabled, "This account is deactivated");
    return *account;
}

void Accounts::SignUp(const ConnectionPtr& connection, Completion done) {
    // The id is chosen in the same change that stores the account, so that the check for a free
    // one and the write belong together.
    const auto create = [&] {
        const Account account{.id = UnusedId(), .createdAt = context.clock.UtcNow()};
        context.commits.Writing().PutAccount(account);
        context.documents.Put({collections::users, account.id}, ValueMap{{"userId", account.id}});
        return StartSession(connection, account);
    };
    Finish(create, std::move(done));
}

Value Accounts::Resume(Connection& connection, const QString& token) {
    const QByteArray hash = HashToken(token);
    const auto userId = context.store.UserOfToken(hash);
    const auto account = userId ? context.store.FindAccount(*userId) : std::nullopt;
    if (!account) throw Refusal(ErrorCode::InvalidToken, "The sign-in is no longer valid");
    // A disabled account is still signed in, with the flag set, and is not refused as it would be
    // in LogIn. No new token is made, and the connection stays tied to the hash of the one it
    // brought.
    context.sessions.SignIn(connection, account->id, hash, context.IsDisabled(account->id));
    return SessionOf(*account);
}

void Accounts::LogIn(const ConnectionPtr& connection, const wire::SignInWithEmail& login, Completion done) {
    Account account;
    QByteArray device;
    QString trier;
    // The device is looked up before the trier, which is formed from it. StartCheck comes last, so
    // input refused by the lines above never opens a check. Once one is open, the job's answer
    // closes it by exactly one of Unanswered, Wrong or Right.
    const Error refused = context.commits.Try([&] {
        const QString email = CheckedEmail(login.email);
        CheckPasswordGiven(login.password);
        account = context.ActiveAccount(email);
        device = KnownDevice(account.id, login.device);
        trier = PasswordWaits::Trier(account.id, device);
        context.passwordWaits.StartCheck(trier);
    });
    if (refused) return done(refused, {});

    // Takes copies, since the job may run after this call has returned and its locals are gone.
    const auto verify = [hash = account.passwordHash, password = login.password] {
        return PasswordMatches(hash, password);
    };
    context.jobs.Run(verify, [=, this](const Error& error, bool matches) {
        if (error) {
            context.passwordWaits.Unanswered(trier);
            return done(error, {});
        }
        if (!matches) {
            context.passwordWaits.Wrong(trier);
            return done({ErrorCode::WrongPassword, "Wrong password"}, {});
        }
        // Reads the account afresh, so one that was disabled during the check is refused as well.
        const auto admit = [&] {
            // The password may have been reset while it was being checked.
            if (context.ActiveAccount(account.email).passwordHash != account.passwordHash) {
                throw Refusal(ErrorCode::WrongPassword, "Wrong password");
            }
            return StartSession(connection, account, device);
        };
        context.passwordWaits.Right(trier);
        Finish(admit, done);
    });
}

void Accounts::Link(const ConnectionPtr& connection, const wire::LinkEmail& link, Completion done) {
    QString email;
    // LinkableAccount is called only for its refusals here, to spare the cost of hashing a
    // password that could not be used.
    const Error refused = context.commits.Try([&] {
        email = CheckedEmail(link.email);
        CheckNewPassword(link.password);
        LinkableAccount(*connection, email);
    });
    if (refused) return done(refused, {});

    const auto hash = [password = link.password, cheaply = context.options.hasty] {
        return HashPassword(password, cheaply);
    };
    context.jobs.Run(hash, [=, this](const Error& error, const QByteArray& passwordHash) {
        if (error) return done(error, {});
        const auto store = [&] {
            // An empty hash means that hashing gave no result. Without this test the account would
            // be stored with an email and no password hash.
            if (passwordHash.isEmpty()) throw Refusal(ErrorCode::TooManyRequests, "The server is busy");
            // Asked again because another request may have taken the address, or linked this
            // account, while the password was being hashed.
            Account account = LinkableAccount(*connection, email);
            account.email = email;
            account.passwordHash = passwordHash;
            context.commits.Writing().PutAccount(account);
            // The device may hold no proof of an account that it made before devices were given any.
            return SessionOf(account, {}, NewDeviceProof(account.id, {}));
        };
        Finish(store, done);
    });
}

// Rooms and leaderboards tell players apart by the short id alone.
QString Accounts::UnusedId() {
    QString id;
    // A new id is drawn until no stored account begins with its short form, which is stricter than
    // the whole id being unused. A seeded service draws from idDraws, so the sequence can be
    // repeated.
    do id = RandomId(userIdLength, idDraws ? &*idDraws : nullptr);
    while (context.store.AnyAccountStartsWith(ShortenID(id)));
    return id;
}

// The order decides which refusal is given when several apply: the sign-in comes first and the
// address last. Being disabled is read from the connection, not from the document.
Account Accounts::LinkableAccount(const Connection& connection, const QString& email) const {
    const auto account = context.store.FindAccount(connection.userId);
    if (!account) throw Refusal(ErrorCode::NotSignedIn, "Sign in first");
    if (connection.disabled) throw Refusal(ErrorCode::UserDisabled, "This account is deactivated");
    if (!account->email.isEmpty()) throw Refusal(ErrorCode::AlreadyLinked, "The account already has an email");
    if (context.store.FindAccountByEmail(email)) throw Refusal(ErrorCode::EmailInUse, "Email already in use");
    return *account;
}

// The hash of the device's proof, where it is one of the account's.
QByteArray Accounts::KnownDevice(const QString& userId, const QString& proof) const {
    if (proof.isEmpty()) return {};
    const QByteArray hash = HashToken(proof);
    // A proof that belongs to another account counts the same as none, so it yields an empty hash
    // and the device is treated as unknown.
    return context.store.UserOfDevice(hash) == userId ? hash : QByteArray();
}

// A proof for a device that signs in without one of the account's. One that it gave stands: were it replaced, a
// device whose answer was lost would hold only a used proof, and strangers could keep it waiting.
QString Accounts::NewDeviceProof(const QString& userId, const QByteArray& given) {
    if (!given.isEmpty()) return {};
    const QString proof = NewToken();
    context.commits.Writing().AddDevice(HashToken(proof), userId);
    return proof;
}

Value Accounts::StartSession(const ConnectionPtr& connection, const Account& account, const QByteArray& device) {
    const QString token = NewToken();
    const QByteArray hash = HashToken(token);
    context.commits.Writing().AddToken(hash, account.id);
    // Passing false needs callers that know the account is active: SignUp has just made its
    // document, and LogIn has just called ActiveAccount.
    context.sessions.SignIn(*connection, account.id, hash, false);
    // A device known to LogIn gets no second proof, while SignUp passes an empty hash and so
    // always gets one.
    return SessionOf(account, token, NewDeviceProof(account.id, device));
}

void Accounts::Finish(const std::function<Value()>& change, Completion done) {
    // Shared, because the completion may be called after this function has returned. The change
    // itself is captured by reference, so this relies on Run calling it before it returns.
    const auto session = std::make_shared<Value>();
    context.commits.Run([&] { *session = change(); },
                        [session, done = std::move(done)](const Error& error) { done(error, *session); });
}

}  // namespace tavlo::server
