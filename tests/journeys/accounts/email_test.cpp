#include <QDir>
#include <QRegularExpression>

#include "journeys/accounts/account_journey.h"

namespace tavlo {
namespace {

const QString address = "sam@example.com";

void EmailJourneyLogin(Player& player, const QString& password) {
    player.Type("Login/loginEmail", address);
    player.Type("Login/loginPassword", password);
    player.Tap("Login/ok");
}

class EmailJourney : public AccountJourney {
protected:
    static void OpenRegister(Player& player) {
        for (const char* button : {"Main/profile", "MyProfile/EmailConnect", "EmailConnect/backup"}) player.Tap(button);
    }

    static void Register(Player& player, const QStringList& typed) {
        const QStringList fields{"Email", "ConfirmEmail", "Password", "ConfirmPassword"};
        for (int i = 0; i < fields.size(); ++i) {
            if (!typed[i].isEmpty()) player.Type("Register/register" + fields[i], typed[i]);
        }
        player.Tap("Register/ok");
    }

    static void Login(Player& player, const QString& password) { EmailJourneyLogin(player, password); }

    void RegisterSam() {
        OpenRegister(sam);
        Register(sam, {address, address, "secret", "secret"});
        sam.SavePicture("accounts/confirm-email");
        sam.Tap("Confirmation Email/ok");
        sam.WaitForText("Account registered successfully");
        Settle();
    }

    // Guesses until the account's next sign-in waits, which the banner says.
    void GuessUntilTheWait(Player& player, const QString& wrong, const QString& wait) {
        for (int guess = 0; guess < 12; ++guess) {
            EmailJourneyLogin(player, "guessed");
            ASSERT_TRUE(
                world.time.WaitUntil([&] { return player.Text().contains(wrong) || player.Text().contains(wait); }));
            if (player.Text().contains(wait)) return;
            world.time.Wait(3.5);
        }
        FAIL() << "no sign-in waited";
    }

    Player& sam = world.Join({.handle = "Sam", .account = {{"coins", 340}}});
};

TEST_F(EmailJourney, TheFormNamesItsFirstFaultAndSurvivesAFailure) {
    const std::pair<QStringList, QString> attempts[] = {
        {{"sam@", "", "", ""}, "Email invalid"},
        {{address, "", "", ""}, "Please Enter Confirmation Email"},
        {{address, "Sam@example.com", "", ""}, "Email not matching"},
        {{address, address, "short", "short"}, "Password too short"},
        {{address, address, "secret", "secrets"}, "Passwords not matching"},
    };
    OpenRegister(sam);
    sam.SavePicture("accounts/register");
    for (const auto& [typed, banner] : attempts) {
        Register(sam, typed);
        sam.WaitForText(banner, 1);
    }

    Register(sam, {address, address, "secret", "secret"});
    world.backend.Stop();
    sam.Tap("Confirmation Email/ok");
    sam.WaitForText("Operation failed");
    sam.Tap("Confirmation Email/Back");
    EXPECT_EQ(Top(sam), "Register");
}

TEST_F(EmailJourney, AnAccountIsCarriedToASecondProfile) {
    RegisterSam();
    EXPECT_EQ(Me(sam).email, address);
    sam.Tap("Main/profile");
    sam.Tap("MyProfile/EmailConnect");
    sam.WaitFor("EmailConnect/change");
    EXPECT_EQ(sam.Text("EmailConnect/email"), address);
    sam.SavePicture("accounts/email-connect");

    Player& second = world.Join({.culture = "ar_JO", .newcomer = true});
    second.Tap("Set Username/restore");
    Login(second, "guessed");
    second.WaitForText("كلمة المرور خاطئة");
    second.SavePicture("accounts/login-arabic");
    Login(second, "secret");
    Settle();
    second.Tap("RestartGame/ok");
    ASSERT_TRUE(second.device.hasQuit);

    second.Restart();
    Settle();
    EXPECT_EQ(Top(second), "Main");
    EXPECT_EQ(second.Text("Main/profile/username"), "Sam");
    EXPECT_TRUE(second.Text("Main/coins").endsWith("340"));
}

TEST_F(EmailJourney, WrongPasswordsMakeTheNextSignInWaitAndTheScreenSaysHowLong) {
    RegisterSam();
    Player& english = world.Join({.newcomer = true});
    Player& arabic = world.Join({.culture = "ar_JO", .newcomer = true});
    english.Tap("Set Username/restore");
    arabic.Tap("Set Username/restore");

    ASSERT_NO_FATAL_FAILURE(GuessUntilTheWait(english, "Wrong password", "Too many attempts. Try again in"));
    english.SavePicture("accounts/login-wait");
    world.time.Wait(3.5);
    ASSERT_NO_FATAL_FAILURE(GuessUntilTheWait(arabic, "كلمة المرور خاطئة", "الرجاء المحاولة بعد"));
    arabic.SavePicture("accounts/login-wait-arabic");

    world.time.Wait(31);
    EmailJourneyLogin(english, "secret");
    english.WaitForText("Logged in successfully");
}

TEST_F(EmailJourney, AResetLinkWorksOnceAndSignsTheOldDeviceOut) {
    RegisterSam();
    Player& second = world.Join({.newcomer = true});
    second.Tap("Set Username/restore");
    second.Tap("Login/forgot");
    second.Type("Password/resetEmail", "nobody@example.com");
    second.Tap("Password/ok");
    second.WaitForText("User not found");
    EXPECT_EQ(Top(second), "Password");
    second.Type("Password/resetEmail", address);
    second.Tap("Password/ok");
    second.WaitForText("Password reset email sent");
    second.SavePicture("accounts/password");

    QFile mail(QDir(world.backend.DataDir() + "/outbox").entryInfoList(QDir::Files).value(0).filePath());
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QString token = QRegularExpression("token=(\\S+)").match(QString::fromUtf8(mail.readAll())).captured(1);
    EXPECT_EQ(world.backend.service().ShowResetPage(token).status, 200);
    std::vector<int> answers;
    for (const char* password : {"first choice", "second choice"}) {
        world.backend.service().SubmitResetPage(token, password,
                                                [&](const server::Page& page) { answers.push_back(page.status); });
        Settle();
    }
    EXPECT_EQ(answers, (std::vector{200, 410}));
    EXPECT_EQ(world.backend.service().ShowResetPage(token).status, 410);

    second.Tap("Password/Back");
    Login(second, "second choice");
    second.WaitForText("Wrong password");
    Login(second, "first choice");
    second.WaitFor("RestartGame");
    sam.WaitFor("Set Username");
}

}  // namespace
}  // namespace tavlo
