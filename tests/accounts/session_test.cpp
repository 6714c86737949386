/*
 * Follows an account through first start, writing, play without a server, pause, email login,
 * password reset, ban and deletion, and the operator's settings into a running game. Await runs a
 * request to its answer; changes that a member hears of by listening need time as well, hence the
 * Settle calls before me() is read. An empty Text from Register or Login stands for success.
 */
#include <QDir>
#include <QRegularExpression>

#include "accounts/harness/accounts_test.h"

namespace tavlo {
namespace {

using testing::ElementsAre;

class SessionTest : public AccountsTest {
protected:
    Text Register(Member& member, const QString& email, const QString& password) {
        return backend.Await<Text>([&](auto answer) { member->email.RegisterEmail(email, password, answer); }).result;
    }
    Text Login(Member& member, const QString& email, const QString& password) {
        return backend.Await<Text>([&](auto answer) { member->email.LoginEmail(email, password, answer); }).result;
    }
    // Each call adds a new administrator and sends the request as that player, so the change
    // reaches the member from outside.
    ErrorCode Administer(const std::function<void(Documents&, Done)>& request) {
        TestPlayer& admin = backend.AddPlayer();
        backend.MakeAdministrator(admin);
        return backend.Await([&](Done done) { request(admin->documents, done); });
    }
};

TEST_F(SessionTest, AFirstStartMakesAnAccountOnceTheServerIsReachedAndKeepsIt) {
    Member& sam = Join({.catalogue = {.defaultTheme = 7}, .offline = true});
    EXPECT_EQ(Write(sam, {{"bio", "early"}}), ErrorCode::NotSignedIn);
    EXPECT_EQ(Register(sam, "sam@example.com", "a secret").english, "Your account is invalid");

    sam.link->Restore();
    // Waits for the unlockables too, as the account alone does not prove that they have been
    // given.
    ASSERT_TRUE(clock.AdvanceUntil([&] { return sam.me() && !sam.me()->unlockables.isEmpty(); }));
    EXPECT_THAT(sam.me()->unlockables, ElementsAre("avrmoon_color"));
    EXPECT_EQ(sam.me()->theme, 7);

    const QString id = sam.id();
    sam.Restart();
    EXPECT_EQ(sam.me()->id, id);
}

TEST_F(SessionTest, OnlyOneFieldWritesStampLastSeen) {
    Member& sam = Join({"Sam"});
    const Instant before = sam.me()->fsLastSeen;
    // UpdateMyAccount leaves the last-seen time alone; AddPurchase below moves it, and its repeat
    // adds no second entry.
    EXPECT_EQ(Write(sam, {{"bio", "hello"}}), ok);
    EXPECT_EQ(sam.me()->bio, "hello");
    EXPECT_EQ(sam.me()->fsLastSeen, before);

    sam->writer.AddPurchase("tabcaz");
    sam->writer.AddPurchase("tabcaz");
    Settle();
    EXPECT_THAT(sam.me()->purchases, ElementsAre("tabcaz"));
    EXPECT_GT(sam.me()->fsLastSeen, before);
    EXPECT_EQ(Write(sam, {{"admin", true}}), ErrorCode::Denied);
}

TEST_F(SessionTest, WithTheServerDownTheProfileShowsAndAnIncrementArrivesOnce) {
    Member& sam = Join({"Sam", {{"coins", 100}}});
    backend.Stop();
    // Started with no server to ask, so the profile can come from nowhere but this device.
    sam.Restart();
    ASSERT_TRUE(sam.me());
    sam->writer.IncrementAccountProperty("coins", 25);
    Settle();
    // The increment has to outlast the run that made it, as the server has not heard of it yet.
    sam.Restart();
    EXPECT_EQ(sam.me()->coins, 125);

    backend.Start();
    // Leaves time to reconnect. A result of 150 would mean that the 25 had been counted twice.
    clock.Advance(Seconds(60));
    EXPECT_EQ(Stored(sam)["coins"], 125);
    EXPECT_EQ(sam.me()->coins, 125);
}

TEST_F(SessionTest, APausedGameHearsNothingUntilItResumes) {
    Member& sam = Join({"Sam"});
    sam->session.OnApplicationPause(true);
    // The write goes out although the game is paused; what stops is hearing of changes, its own
    // included.
    Write(sam, {{"coins", 5}});
    EXPECT_EQ(sam.me()->coins, 0);

    sam->session.OnApplicationPause(false);
    // The account catches up before wasPaused clears: at 0.4 s the flag is still set, at 0.6 s it
    // is not.
    clock.Advance(Seconds(0.4));
    EXPECT_EQ(sam.me()->coins, 5);
    EXPECT_TRUE(sam->session.wasPaused());
    clock.Advance(Seconds(0.2));
    EXPECT_FALSE(sam->session.wasPaused());
}

TEST_F(SessionTest, AnEmailCarriesTheAccountToAnotherDevice) {
    Member& sam = Join({"Sam", {{"coins", 40}}});
    const QString id = sam.id();
    EXPECT_EQ(Register(sam, "sam@example.com", "a secret"), Text());
    EXPECT_EQ(sam->email.GetUserEmail(), "sam@example.com");

    // No handle: a fresh device with an account of its own, which the login below replaces.
    Member& other = Join();
    EXPECT_EQ(Register(other, "sam@example.com", "another one").english, "Email already in use");
    EXPECT_EQ(Login(other, "nobody@example.com", "a secret").english, "User not found");
    EXPECT_EQ(Login(other, "sam@example.com", "a guess"), (Text{"Wrong password", "كلمة المرور خاطئة"}));
    EXPECT_EQ(Login(other, "sam@example.com", "a secret"), Text());
    // The second round checks the same after a restart, so the login has to be stored on the
    // device.
    for (int start = 0; start < 2; ++start) {
        Settle();
        EXPECT_EQ(other.id(), id);
        EXPECT_EQ(other.me()->handle, "Sam");
        EXPECT_EQ(other.me()->coins, 40);
        other.Restart();
    }
}

// Sam's device proves each account that it has signed in to: after it has signed in to Ann's, and after a restart,
// strangers' guesses at Sam's password keep it waiting no more than they did before.
TEST_F(SessionTest, ADeviceKeepsTheProofOfEachAccountThatItSignedInTo) {
    Member& sam = Join({"Sam"});
    Register(sam, "sam@example.com", "sam's secret");
    Member& ann = Join({"Ann"});
    Register(ann, "ann@example.com", "ann's secret");
    EXPECT_EQ(Login(sam, "ann@example.com", "ann's secret"), Text());
    Settle();
    sam.Restart();

    Member& stranger = Join();
    const auto waits = [&](Member& member, const QString& password) {
        return Login(member, "sam@example.com", password).english == "User submitted too many requests";
    };
    // Guesses until the account makes strangers wait; the limit of ten keeps a failure from
    // looping without end.
    for (int guesses = 0; !waits(stranger, "a guess"); ++guesses) ASSERT_LT(guesses, 10) << "the account never waits";
    // Even the right password waits here, so the delay depends on the device and not on what is
    // typed.
    EXPECT_TRUE(waits(ann, "sam's secret")) << "a device that never signed in to the account";
    // The space and the capitals are part of the check: the login ignores them, and the email is
    // given back below without them.
    EXPECT_EQ(Login(sam, " Sam@Example.com", "sam's secret"), Text());
    Settle();
    EXPECT_EQ(sam->email.GetUserEmail(), "sam@example.com");
}

TEST_F(SessionTest, ADeviceWhoseSignInWasResetStartsAfreshAndCanLogInAgain) {
    Member& sam = Join({"Sam"});
    const QString id = sam.id();
    Register(sam, "sam@example.com", "forgotten");
    backend.Await<Text>([&](auto answer) { sam->email.ResetPassword("sam@example.com", answer); });
    // value(0) gives an empty entry if no mail was written, and the check on open reports it.
    QFile mail(QDir(backend.DataDir() + "/outbox").entryInfoList(QDir::Files).value(0).filePath());
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QString token = QRegularExpression("token=(\\S+)").match(QString::fromUtf8(mail.readAll())).captured(1);
    // The same token twice: the first password takes effect and the second does not, as the logins
    // below show.
    for (const char* password : {"first choice", "second choice"}) {
        backend.service().SubmitResetPage(token, password, [](const server::Page&) {});
        Settle();
    }

    // The reset ended this device's sign-in, so the game goes on with a new account until Sam logs
    // in again.
    ASSERT_TRUE(clock.AdvanceUntil([&] { return sam.me() && sam.me()->id != id; }));
    EXPECT_EQ(Login(sam, "sam@example.com", "second choice").english, "Wrong password");
    EXPECT_EQ(Login(sam, "sam@example.com", "first choice"), Text());
    Settle();
    EXPECT_EQ(sam.me()->handle, "Sam");
}

TEST_F(SessionTest, ABanHoldsOnlyWhileItEndsAfterTheServerTime) {
    Member& sam = Join({"Sam"});
    // Taken once, before the loop. A ban of one hour ends ahead of this time; one of zero hours is
    // already over when Settle has let a second pass.
    const Instant serverTime = sam.run->account.leaderboardTime();
    for (const int hours : {1, 0}) {
        const ValueMap ban{{"bannedUntil", Instant(serverTime + std::chrono::hours(hours))}};
        ASSERT_EQ(Administer([&](Documents& all, Done done) { all.Update(UserDocument(sam.id()), ban, done); }), ok);
        Settle();
        EXPECT_EQ(sam.run->account.banned(), hours > 0);
    }
}

TEST_F(SessionTest, ADeletedAccountIsLockedOutForTheRun) {
    Member& sam = Join({"Sam"});
    ASSERT_EQ(Administer([&](Documents& all, Done done) { all.Delete(UserDocument(sam.id()), done); }), ok);
    Settle();
    // Deletion alone leaves an account object with a blank handle; me() becomes null with the
    // lockout below.
    EXPECT_EQ(sam.me()->handle, "");

    sam.run->rooms.presence.AttachPresenceCheck();
    Settle();
    sam->session.OnApplicationPause(true);
    sam->session.OnApplicationPause(false);
    Settle();
    const QString locked = "Suspicious activity detected\nAccount access is now limited";
    EXPECT_THAT(sam.bannersShown, ElementsAre(locked));
    EXPECT_EQ(sam.id(), "");
    EXPECT_FALSE(sam.me());
    EXPECT_EQ(Write(sam, {{"coins", 1}}), ErrorCode::NotSignedIn);

    // The sign-in itself stands; a second lockout only says so again.
    EXPECT_TRUE(sam.run->cloud.auth.CurrentUser());
    sam->session.SuspiciousActivityDetected();
    Settle();
    EXPECT_THAT(sam.bannersShown, ElementsAre(locked, locked));
    EXPECT_EQ(sam.id(), "");
    EXPECT_FALSE(sam.me());
    EXPECT_TRUE(sam.run->account.suspicious());
}

TEST_F(SessionTest, TheOperatorsSettingsReachARunningGame) {
    Member& sam = Join({"Sam"});
    int applied = 0;
    QObject::connect(&sam->remote, &RemoteConfiguration::RemoteFetched, [&] { ++applied; });
    const RemoteSettings& remote = sam.run->account.remote();
    const auto fallbackWeights = remote.prizeWheelProbabilities;
    sam->remote.FetchRemoteConfig();
    Settle();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(remote.latestVersionIOS, sam.device.Facts().version);
    EXPECT_EQ(remote.prizeWheelProbabilities, fallbackWeights);

    const QString sixteen = QString("|1").repeated(16);
    // The first row is taken whole: 18 weights and two lobby numbers. With 17 weights the old ones
    // stay, but the fetch is still announced. A weight that is no number, or a single lobby
    // number, stops the announcement, and the weights again stay at those of the first row.
    const struct {
        QString lobbyRooms, weights;
        bool announced;
        float firstWeight;
    } files[] = {
        {"10|10", "0.5|1" + sixteen, true, 0.5f},
        {"10|10", "7" + sixteen, true, 0.5f},
        {"10|10", "7|x" + sixteen, false, 0.5f},
        {"12", "7|1" + sixteen, false, 0.5f},
    };
    int penalty = 30;
    for (const auto& [lobbyRooms, weights, announced, firstWeight] : files) {
        QFile file(backend.DataDir() + "/config.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QString json = R"({"leave_penalty": %1, "lobbyRooms": "%2", "prizeWheelProbabilities": "%3"})";
        file.write(json.arg(++penalty).arg(lobbyRooms, weights).toUtf8());
        file.close();

        applied = 0;
        // Nothing asks for the file here: the running game looks again by itself. The penalty
        // differs in each file and so shows its arrival; it is taken even from files that are not
        // announced.
        EXPECT_TRUE(clock.AdvanceUntil([&] { return remote.leavePenalty == penalty; })) << penalty;
        EXPECT_EQ(applied, announced ? 1 : 0) << penalty;
        EXPECT_EQ(remote.prizeWheelProbabilities.front(), firstWeight) << penalty;
    }
}

}  // namespace
}  // namespace tavlo
