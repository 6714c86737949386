/*
 * Runs the forms that register, log in and reset the password of an email account. Registration
 * takes two steps: RigisterFirstCheck validates and keeps the input, and RegisterOK sends it. Each
 * request gets its callback from Await, which locks the page and navigation until the answer
 * comes, then shows a banner or a countdown.
 */
#include "screens/menu/account/email_page.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/texts/translations.h"
#include "core/validation.h"
#include "platform/device/device.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

constexpr double emailWriteDelay = 1;

std::optional<Text> RegistrationFault(const QString& email, const QString& confirmEmail, const QString& password,
                                      const QString& confirmPassword) {
    // The first failure is the one reported; no value means that all checks passed.
    if (!EmailValid(email)) return Text{"Email invalid", "الايميل غير صحيح"};
    if (confirmEmail.isEmpty()) return Text{"Please Enter Confirmation Email", "الرجاء ادخال ايميل التاكيد"};
    if (email != confirmEmail) return Text{"Email not matching", "الايميل غير متطابق"};
    if (!PasswordValid(password)) return Text{"Password too short", "كلمة السر قصيرة"};
    if (password != confirmPassword) return Text{"Passwords not matching", "كلمات السر غير متطابقة"};
    return {};
}

}  // namespace

EmailPage::EmailPage(MenuShell& shell)
    : MenuPage(shell, "EmailConnect", "EmailConnectPanel.qml"), routines(context.clock) {
    AddPanel("Register", "RegisterPanel.qml");
    AddPanel("Confirmation Email", "ConfirmEmailPanel.qml");
    AddPanel("Login", "LoginPanel.qml");
    AddPanel("Password", "PasswordPanel.qml");
    AddPanel("RestartGame", "RestartGamePanel.qml");
    // connectedEmail is computed on reading, so an account change must emit changed for QML to
    // read it again.
    connect(&context.account, &AccountState::AccountChanged, this, &EmailPage::changed);
}

void EmailPage::RigisterFirstCheck(const QString& email, const QString& confirmEmail, const QString& password,
                                   const QString& confirmPassword) {
    if (const auto fault = RegistrationFault(email, confirmEmail, password, confirmPassword))
        return context.banners.ShowBanner(*fault);
    // RegisterOK takes no arguments and sends these two, so they must be set before the
    // confirmation panel opens.
    enteredEmail = email;
    enteredPassword = password;
    emit changed();
    shell.navigation.NavigateTo("Confirmation Email");
}

void EmailPage::RegisterOK() {
    context.users.email.RegisterEmail(
        enteredEmail, enteredPassword,
        Await({"Account registered successfully", "تم تسجيل الحساب بنجاح"}, [this] { OnRegistered(); }));
}

void EmailPage::OnRegistered() {
    // The password is needed only until registration succeeds; enteredEmail stays.
    enteredPassword.clear();
    emit registered();
    shell.navigation.NavigateTo("Main");
    // ConnectedEmail is read when the delay ends, not now, so the write carries the address known
    // by then.
    routines.Invoke([this] { context.users.writer.UpdateMyAccount("email", ConnectedEmail()); }, emailWriteDelay);
}

void EmailPage::LoginOK(const QString& email, const QString& password) {
    if (email.isEmpty()) return context.banners.ShowBanner({"Email required", "ادخل الايميل"});
    if (password.isEmpty()) return context.banners.ShowBanner({"Password requried", "ادخل كلمة السر"});
    const auto askForRestart = [this] { shell.navigation.NavigateTo("RestartGame"); };
    context.users.email.LoginEmail(email, password,
                                   Await({"Logged in successfully", "تم تسجيل الدخول بنجاح"}, askForRestart));
}

void EmailPage::PasswordResetOk(const QString& email) {
    if (email.isEmpty()) return context.banners.ShowBanner({"Enter email", "ادخل الايميل"});
    context.users.email.ResetPassword(email, Await({"Password reset email sent", "تم ارسال تعليمات الإسترجاع"}));
}

void EmailPage::RestartGame() { context.device.Quit(); }

Callback<Text> EmailPage::Await(const Text& success, std::function<void()> then) {
    // The lock is taken here, so the returned callback must be called when the request ends, or
    // the forms and navigation stay locked.
    SetBusy(true);
    const auto answered = [this, success, then](const Error& error, const Text& complaint) {
        SetBusy(false);
        // Wrong passwords make the account's next sign-in wait, and the server says for how long: the form counts it
        // down, whatever it said before.
        countdown.Stop();
        // A wait to count down takes the place of the banner, and the follow-up step is not run.
        if (error.code == ErrorCode::TooManyRequests && error.wait > 0) {
            // The handle lets the next answer stop this countdown alone; stopping all routines
            // would also cancel a pending email write.
            countdown = routines.Start(CountDown(error.wait));
            return;
        }
        // A countdown stopped midway leaves its last text behind, so it is cleared here.
        if (!signInWait.english.isEmpty()) {
            signInWait = {};
            emit waitChanged();
        }
        context.banners.ShowBanner(error ? complaint : success);
        if (!error && then) then();
    };
    return {this, answered};
}

void EmailPage::SetBusy(bool value) {
    busy = value;
    shell.navigation.SetNavigationDisabled(value);
    emit changed();
}

Routine EmailPage::CountDown(int seconds) {
    // A wait of 3 shows 3, 2 and 1 for a second each, then the empty text.
    for (; seconds > 0; --seconds) {
        signInWait = context.translations.GetCounted("sign_in_wait", seconds);
        emit waitChanged();
        co_await WaitSeconds(1);
    }
    signInWait = {};
    emit waitChanged();
}

QString EmailPage::ConnectedEmail() const { return context.users.email.GetUserEmail(); }

}  // namespace tavlo
