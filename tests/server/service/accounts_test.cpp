/*
 * Plays account requests against the rig's service: linking an address, signing in, resuming and
 * resetting a password. Ann holds the linked address before each SignIn test begins; Player()
 * gives a client with an account of its own, and Visitor() one that has not signed in. Waits and
 * expiries are reached by letting time pass through Wait, and reset links are read from mail in
 * the outbox folder. The test of user ids builds separate rigs, so that it can compare one server
 * with another.
 */
#include <QDir>
#include <QRegularExpression>

#include "platform/wire/session.h"
#include "server/auth/throttle.h"
#include "server/base/limits.h"
#include "server/service/rig.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

const QString email = "ann@example.org";
const QString password = "open sesame";

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SignIn : public testing::Test, protected Rig {
protected:
    SignIn() { ann.Do(LinkEmail{email, password}); }

    // Clears the outbox first, so that the mail found is the one just asked for and not an earlier
    // one. With no mail or no link in it, the token comes back empty.
    QString AskForResetToken() {
        QDir outbox(folder.filePath("outbox"));
        outbox.removeRecursively();
        Visitor().Do(RequestPasswordReset{email});
        const QByteArray mail = Contents(outbox.filePath(outbox.entryList(QDir::Files).value(0)));
        return QRegularExpression(R"(/reset\?token=(\w+))").match(mail).captured(1);
    }

    // The page arrives through a callback that writes to a local, so it must come within the wait;
    // 0 means that none came.
    int Submit(const QString& token, const QString& newPassword) {
        int status = 0;
        service->SubmitResetPage(token, newPassword, [&](const Page& page) { status = page.status; });
        Wait(1ms);
        return status;
    }

    // Set before the constructor's body runs, which links her address.
    RawClient& ann = Player();
};

TEST_F(SignIn, EachMistakeHasItsOwnError) {
    const std::vector<std::pair<Operation, ErrorCode>> attempts{
        {LinkEmail{" ", password}, MissingEmail},
        {LinkEmail{"bob", password}, InvalidEmail},
        {LinkEmail{"bob@example.org\nBcc: eve@example.org", password}, InvalidEmail},
        {LinkEmail{"bob@example.org", ""}, MissingPassword},
        {LinkEmail{"bob@example.org", "short"}, WeakPassword},
        {LinkEmail{"ANN@example.org", password}, EmailInUse},
        {SignInWithEmail{"bob@example.org", password}, UserNotFound},
        {SignInWithEmail{email, "open barley"}, WrongPassword},
        {SignInWithEmail{" Ann@Example.org ", password}, None},
        {RequestPasswordReset{"bob@example.org"}, UserNotFound},
        {Resume{"made up"}, InvalidToken},
    };
    for (const auto& [request, outcome] : attempts) EXPECT_EQ(Player().Try(request), outcome);
    EXPECT_EQ(ann.Try(LinkEmail{"other@example.org", password}), AlreadyLinked);
    // Deleting her document disables the account, so this comes after everything that needs her.
    Administrator().Do(Delete(ann.document()));
    EXPECT_EQ(Visitor().Try(SignInWithEmail{email, password}), UserDisabled);
}

TEST_F(SignIn, OfTwoWhoLinkOneAddressAtOnceTheSecondIsRefused) {
    RawClient &bob = Player(), &eve = Player();
    // Posted without waiting for the answer, so that Eve's request comes while Bob's may still be
    // under way.
    const RequestId first = bob.Post(LinkEmail{"b@example.org", password});
    EXPECT_EQ(eve.Try(LinkEmail{"b@example.org", password}), EmailInUse);
    EXPECT_EQ(bob.replies.at(first).error.code, None);
}

// Twenty strangers guess the owner's password every second. They learn of a few guesses a minute, and the owner, told
// how long the account waits, signs in once he has waited, though they go on guessing meanwhile.
TEST_F(SignIn, GuessingIsSlowedAcrossConnectionsAndNeverLocksTheOwnerOut) {
    std::vector<RawClient*> strangers;
    for (int i = 0; i < 20; ++i) strangers.push_back(&Visitor());
    // Counts the guesses told that the password was wrong, which are those that taught the
    // strangers something. Two minutes make 120 rounds of 20 tries, 2,400 in all, of which at most
    // 11 may count, and then 5.
    const auto guessFor = [&](std::chrono::seconds span) {
        int answered = 0;
        for (auto second = 0s; second < span; second += 1s) {
            for (RawClient* stranger : strangers)
                answered += stranger->Try(SignInWithEmail{email, "guess"}) == WrongPassword;
            Wait(1s);
        }
        return answered;
    };
    EXPECT_LE(guessFor(2min), 11);
    EXPECT_LE(guessFor(2min), 5);

    RawClient& owner = Visitor();
    const Reply told = owner.Ask(SignInWithEmail{email, password});
    ASSERT_EQ(told.error.code, TooManyRequests);
    ASSERT_TRUE(told.value.IsInteger());
    const auto wait = std::chrono::seconds(told.value.AsInteger());
    EXPECT_GT(wait, 0s);
    EXPECT_LE(wait, 30s);
    // Told to wait 30 seconds, say, the strangers guess for 29 and the last passes quietly, so the
    // owner is the first to try once the wait is over.
    guessFor(wait - 1s);
    Wait(1s);
    EXPECT_EQ(owner.Try(SignInWithEmail{email, password}), None);
}

// Ann's device proves itself with what its first sign-in gave it: strangers' guesses make it wait no longer, its own
// wrong passwords do, the proof stands as it is used, and a reset of the password ends them all.
TEST_F(SignIn, AKnownDeviceWaitsForItsOwnWrongPasswordsAloneUntilAReset) {
    // Every guess comes from a new connection without a proof, so only the account can be what
    // waits. FAIL leaves just this lambda, not the test.
    const auto guessUntilTheAccountWaits = [&] {
        for (int tries = 0; tries < 10; ++tries) {
            if (Visitor().Try(SignInWithEmail{email, "guess"}) == TooManyRequests) return;
        }
        FAIL() << "the account never waits";
    };
    // Keeps any proof that the answer carries, so a server that replaced the phone's proof would
    // show in the comparison below.
    const auto signInOn = [&](RawClient& device, const QString& typed) {
        const Reply answer = device.Ask(SignInWithEmail{email, typed, device.device});
        if (!answer.error && !ToSession(answer.value).device.isEmpty()) device.device = ToSession(answer.value).device;
        return answer.error.code;
    };
    ASSERT_FALSE(ann.device.isEmpty()) << "the device that made the account holds no proof";
    guessUntilTheAccountWaits();
    RawClient& phone = Visitor();
    phone.device = ann.device;
    EXPECT_EQ(signInOn(phone, password), None);
    EXPECT_EQ(phone.device, ann.device) << "a proof that the device gave stands";
    RawClient& stranger = Visitor();
    // The right password without a proof is still refused, so it was the proof that let the phone
    // in.
    EXPECT_EQ(signInOn(stranger, password), TooManyRequests);

    // The free tries and one more are all judged; the last of them starts the wait, which then
    // holds back even the right password.
    for (int wrong = 0; wrong < PasswordWaits::freeTries + 1; ++wrong)
        EXPECT_EQ(signInOn(phone, "typo"), WrongPassword);
    EXPECT_EQ(signInOn(phone, password), TooManyRequests) << "its own wrong passwords";
    Wait(PasswordWaits::longestWait);
    EXPECT_EQ(signInOn(phone, password), None);

    const QString proof = phone.device;
    EXPECT_EQ(Submit(AskForResetToken(), "new secret"), 200);
    // The account must be waiting again, or the old proof would get in without being put to the
    // test.
    guessUntilTheAccountWaits();
    RawClient& afterTheReset = Visitor();
    afterTheReset.device = proof;
    EXPECT_EQ(signInOn(afterTheReset, "new secret"), TooManyRequests) << "a proof from before the reset";
}

// Bob's account was made before devices were given proofs; the device that links an address to it gains one.
TEST_F(SignIn, ADeviceThatLinksAnAddressIsKnown) {
    RawClient& bob = Player();
    bob.device.clear();
    bob.SignIn(LinkEmail{"bob@example.org", password});
    ASSERT_FALSE(bob.device.isEmpty());
    for (int tries = 0; Visitor().Try(SignInWithEmail{"bob@example.org", "guess"}) != TooManyRequests; ++tries)
        ASSERT_LT(tries, 10) << "the account never waits";
    // The same right password fails without the proof and passes with it, while the account waits.
    EXPECT_EQ(Visitor().Try(SignInWithEmail{"bob@example.org", password}), TooManyRequests);
    EXPECT_EQ(Visitor().Try(SignInWithEmail{"bob@example.org", password, bob.device}), None);
}

TEST_F(SignIn, ChangingAccountLeavesTheOldOneBehind) {
    RawClient& bob = Player();
    const ValueList& oldAccount = bob.Listen(ListenToDocument{bob.document()});
    bob.Do(SetOnDisconnect{"o/" + bob.id, 5});
    // Not waited for, so the update right behind it must already be judged as Ann's.
    bob.Post(SignInWithEmail{email, password});
    EXPECT_EQ(bob.Try(Update(ann.document(), {{"bio", "hello"}})), None);

    Reconnect(bob).Do(Update(bob.document(), {{"coins", 1}}));
    // The one value is what the listener was first shown: the coins written after the change never
    // reach it. The armed 5 was written all the same.
    EXPECT_EQ(oldAccount.size(), 1u);
    EXPECT_EQ(ann.Node("o/" + bob.id), 5);
}

TEST_F(SignIn, AResetLinkWorksOnceAndForAnHour) {
    const QString expired = AskForResetToken();
    Wait(61min);
    EXPECT_EQ(service->ShowResetPage(expired).status, 410);

    const QString token = AskForResetToken();
    EXPECT_EQ(service->ShowResetPage(token).status, 200);
    // A password that is turned down does not use up the link; the one that is accepted does.
    EXPECT_EQ(Submit(token, "short"), 400);
    EXPECT_EQ(Submit(token, "new secret"), 200);
    EXPECT_EQ(Submit(token, "stolen link"), 410);

    // The reset also cuts her open connection and ends her session token.
    EXPECT_TRUE(ann.closed);
    EXPECT_EQ(Visitor().Try(Resume{ann.token}), InvalidToken);
    EXPECT_EQ(Visitor().Try(SignInWithEmail{email, password}), WrongPassword);
    EXPECT_EQ(Visitor().Try(SignInWithEmail{email, "new secret"}), None);
}

TEST_F(SignIn, NoSecretIsStoredInTheClear) {
    const QString resetToken = AskForResetToken();
    // SQLite may hold recent writes in the write-ahead log alone, so both files are read. Finding
    // the hash mark shows that the account is in these bytes, without which the checks for absence
    // would prove nothing.
    const QByteArray stored = Contents(folder.filePath("tavlo.sqlite")) + Contents(folder.filePath("tavlo.sqlite-wal"));
    EXPECT_TRUE(stored.contains("$argon2id$"));
    for (const QString& secret : {password, ann.token, ann.device, resetToken})
        EXPECT_FALSE(stored.contains(secret.toUtf8()));
}

TEST_F(SignIn, MailGoesToSendmailWhoseFailureIsReported) {
    QFile script(folder.filePath("sendmail"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The script saves its input beside itself, under its own path with .mail added.
    script.write("#!/bin/sh\ncat > \"$0.mail\"\n");
    script.close();
    // The service is started again to take up the changed option.
    Stop();
    options.sendmail = script.fileName();
    Start();

    Visitor().Do(RequestPasswordReset{email});
    EXPECT_TRUE(Contents(script.fileName() + ".mail").startsWith("To: ann@example.org\n"));
    // With the program gone the mail cannot be handed over, and the asker hears of a storage
    // failure.
    script.remove();
    EXPECT_EQ(Visitor().Try(RequestPasswordReset{email}), Storage);
}

// The ids of two new accounts, the second made after a restart on the same data.
std::vector<QString> NewIds(std::optional<std::uint64_t> seed) {
    Rig rig;
    rig.options.seed = seed;
    std::vector<QString> ids;
    for (int run = 0; run < 2; ++run) {
        // The first round restarts the rig so that the seed takes hold, the second to draw again
        // on the same data.
        rig.Stop();
        rig.Start();
        ids.push_back(rig.Player().id);
    }
    return ids;
}

// An id is public, and who holds which orders a room's users, so a seeded test hands out the same ones every time.
TEST(UserIds, RepeatUnderASeedButNeverTwiceOnOneServer) {
    const std::vector<QString> seeded = NewIds(7);
    EXPECT_EQ(NewIds(7), seeded);
    // The restart begins with the same seed, yet must not give out the first id again.
    EXPECT_NE(seeded[0], seeded[1]);
    EXPECT_NE(NewIds(8), seeded);
    EXPECT_NE(NewIds({}), NewIds({}));
}

}  // namespace
}  // namespace tavlo::server
