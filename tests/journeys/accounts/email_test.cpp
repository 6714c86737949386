/*
 * Plays through the email account from the screens: registering, signing in on a second device,
 * waiting after wrong passwords and resetting a password. The tests act through Player taps and
 * typed text, while world supplies the backend and the clock. Most begin with RegisterSam, since
 * the later steps need an account that the backend knows. Signing in to another account takes
 * effect only after the app restarts, so tests that check the profile restart the player first.
 */
#include <QDir>
#include <QRegularExpression>

#include "journeys/accounts/account_journey.h"

namespace tavlo {
namespace {

const QString address = "sam@example.com";

// Expects the Login form to be open already; each caller gets there by its own way.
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

    // Needs four entries in the order of the fields. An empty entry leaves its field as it stands.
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
        // Lets the messages and counters of the registration finish before the test goes on from
        // the main screen.
        Settle();
    }

    // Guesses on a new device until a wrong password makes the next sign-in wait the longest, and tries again at once,
    // which the form refuses. Each wait that the form tells of runs out before the next guess.
    void GuessUntilTheLongestWait(Player& player) {
        // The form keeps what was typed, so the later guesses only tap ok.
        EmailJourneyLogin(player, "guessed");
        for (int tries = 0; tries < 20; ++tries) {
            if (world.time.WaitUntil([&] { return player.Sees("Login/wait"); }, 0.5)) {
                if (player.Text("Login/wait").endsWith("30 s")) return;
                // Longer than the longest wait, so whichever shorter one was shown has run out by
                // the next tap.
                world.time.Wait(31);
            }
            player.Tap("Login/ok");
        }
        // A fatal failure leaves only this helper, so the caller wraps it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well. The text looked for is English, so the
        // player must use that language.
        FAIL() << "no sign-in waited 30 s";
    }

    // The 340 coins are what a second device has to show once the account has been carried over.
    Player& sam = world.Join({.handle = "Sam", .account = {{"coins", 340}}});
};

TEST_F(EmailJourney, TheFormNamesItsFirstFaultAndSurvivesAFailure) {
    // Each attempt gets past the fault before it, and the first has empty fields besides, yet only
    // the invalid address is named. The third differs from the address in nothing but a capital
    // letter, and "short" is one letter shorter than "secret", which passes.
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
    // The backend stops only after the form has been accepted, so it is the confirmation that
    // fails, and Back has to return to the form.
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
    // Signing in closes the app instead of changing the account under the running screens. The
    // checks below need the restart that follows, so the test ends here if the app did not quit.
    ASSERT_TRUE(second.device.hasQuit);

    second.Restart();
    Settle();
    EXPECT_EQ(Top(second), "Main");
    EXPECT_EQ(second.Text("Main/profile/username"), "Sam");
    EXPECT_TRUE(second.Text("Main/coins").endsWith("340"));
}

// Strangers guess Sam's password on new devices until each wrong one makes the account wait 30 s. The sign-in form says
// so in one message, in either language, which counts the wait down and is gone at its end; and Sam, on the device
// that he made the account on, signs in meanwhile at his first try, as the device proves, after a restart too.
TEST_F(EmailJourney, WrongPasswordsMakeANewDeviceWaitAndTheFormCountsTheWaitDown) {
    RegisterSam();
    // The device keeps its proof on disk.
    sam.Restart();
    Player& english = world.Join({.newcomer = true});
    Player& arabic = world.Join({.culture = "ar_JO", .newcomer = true});
    english.Tap("Set Username/restore");
    arabic.Tap("Set Username/restore");

    // The form is filled in beforehand but not sent, so that one tap is enough once the other
    // device has reached the longest wait. The wait belongs to the account, which is why this
    // device meets it at its first try.
    arabic.Type("Login/loginEmail", address);
    arabic.Type("Login/loginPassword", "guessed");
    ASSERT_NO_FATAL_FAILURE(GuessUntilTheLongestWait(english));
    arabic.Tap("Login/ok");
    arabic.WaitFor("Login/wait");
    // The suffix picks both the language expected and the name of the picture; an empty one means
    // English.
    const std::pair<Player*, QString> players[] = {{&english, ""}, {&arabic, "-arabic"}};
    // Arabic words the seconds differently for 30, 5, 2 and 1, so these four counts cover the
    // forms that the message needs.
    const std::map<int, std::pair<QString, QString>> shown{
        {30, {"Too many attempts. Try again in 30 s", "الرجاء المحاولة بعد 30 ثانية"}},
        {5, {"Too many attempts. Try again in 5 s", "الرجاء المحاولة بعد 5 ثوانٍ"}},
        {2, {"Too many attempts. Try again in 2 s", "الرجاء المحاولة بعد ثانيتين"}},
        {1, {"Too many attempts. Try again in 1 s", "الرجاء المحاولة بعد ثانية واحدة"}},
    };
    const auto shows = [&](Player& player, int left, const QString& suffix) {
        const QString expected = suffix.isEmpty() ? shown.at(left).first : shown.at(left).second;
        return player.Sees("Login/wait") && player.Text("Login/wait").endsWith(expected);
    };
    // The counts must fall, because the clock only runs forward and a number that has passed does
    // not return.
    for (const int left : {30, 5, 2, 1}) {
        for (const auto& [player, suffix] : players) {
            EXPECT_TRUE(world.time.WaitUntil([&] { return shows(*player, left, suffix); }, 30))
                << left << suffix.toStdString() << ": " << player->Text("Login/wait").toStdString();
            // Counts over the whole screen, so a second banner left beside the first would be
            // noticed.
            EXPECT_EQ(player->Text().count(suffix.isEmpty() ? "Try again in" : "الرجاء المحاولة بعد"), 1)
                << "one message, at " << left;
            player->SavePicture(QString("accounts/login-wait-%1%2").arg(left).arg(suffix));
        }
        // The sign-in from the known device takes place once, early on, while there is still
        // plenty of the wait left.
        if (left != 30) continue;
        // Sam's device made the account, and proves it.
        sam.Tap("Main/profile");
        sam.Tap("MyProfile/EmailConnect");
        sam.Tap("EmailConnect/change");
        EmailJourneyLogin(sam, "secret");
        sam.WaitForText("Logged in successfully");
        EXPECT_FALSE(sam.Sees("Login/wait"));
        // A try during the wait is refused with what is left of it, in the same message.
        EmailJourneyLogin(english, "guessed");
        // A refused try must not start the wait afresh: the message has to move on from 30 s.
        ASSERT_TRUE(world.time.WaitUntil([&] { return !english.Text("Login/wait").endsWith("30 s"); }));
        EXPECT_EQ(english.Text().count("Try again in"), 1);
    }
    for (const auto& [player, suffix] : players) {
        // The last count seen was 1, so the message has to vanish within about a second.
        EXPECT_TRUE(world.time.WaitUntil([&] { return !player->Sees("Login/wait"); }, 1.5)) << suffix.toStdString();
    }
    // The wait leaves no lasting block: the right password works from the same device as soon as
    // it is over.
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

    // With no mail in the outbox, value(0) gives an empty entry, so opening it fails at the
    // assertion below rather than reading past the end of the list.
    QFile mail(QDir(world.backend.DataDir() + "/outbox").entryInfoList(QDir::Files).value(0).filePath());
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QString token = QRegularExpression("token=(\\S+)").match(QString::fromUtf8(mail.readAll())).captured(1);
    // Looking at the page does not use the link up; the first password sent below must still be
    // accepted.
    EXPECT_EQ(world.backend.service().ShowResetPage(token).status, 200);
    std::vector<int> answers;
    for (const char* password : {"first choice", "second choice"}) {
        // The answer comes through a callback, so time has to pass before the next password is
        // sent. That also keeps the answers in order: 200 for the first, then 410 because the link
        // is spent.
        world.backend.service().SubmitResetPage(token, password,
                                                [&](const server::Page& page) { answers.push_back(page.status); });
        Settle();
    }
    EXPECT_EQ(answers, (std::vector{200, 410}));
    EXPECT_EQ(world.backend.service().ShowResetPage(token).status, 410);

    second.Tap("Password/Back");
    // The refused second password must not have replaced the first one, so it is tried before the
    // one that works.
    Login(second, "second choice");
    second.WaitForText("Wrong password");
    Login(second, "first choice");
    second.WaitFor("RestartGame");
    // This device signed in before the reset and now finds itself back where a newcomer starts.
    sam.WaitFor("Set Username");
}

}  // namespace
}  // namespace tavlo
