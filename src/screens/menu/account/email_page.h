#pragma once

#include <functional>

#include <QObject>

#include "core/texts/text.h"
#include "platform/base/routine.h"
#include "platform/cloud/callback.h"
#include "screens/menu/shell/menu_page.h"

namespace tavlo {

// "EmailConnect" and the forms behind it, which carry an account to another device.
class EmailPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    // Empty for an account that has none.
    Q_PROPERTY(QString connectedEmail READ ConnectedEmail NOTIFY changed)
    Q_PROPERTY(QString enteredEmail MEMBER enteredEmail NOTIFY changed)
    // A request is under way, and the forms are locked.
    Q_PROPERTY(bool busy MEMBER busy NOTIFY changed)
    // How long the account's next sign-in waits after wrong passwords, counting down; empty once it may be tried.
    Q_PROPERTY(tavlo::Text signInWait MEMBER signInWait NOTIFY waitChanged)

public:
    explicit EmailPage(MenuShell& shell);

    bool OnBack() override { return busy; }

    Q_INVOKABLE void RigisterFirstCheck(const QString& email, const QString& confirmEmail, const QString& password,
                                        const QString& confirmPassword);
    Q_INVOKABLE void RegisterOK();
    Q_INVOKABLE void LoginOK(const QString& email, const QString& password);
    Q_INVOKABLE void PasswordResetOk(const QString& email);
    Q_INVOKABLE void RestartGame();

signals:
    void changed();
    void waitChanged();
    // The form may forget what was typed.
    void registered();

private:
    // Locks the forms until the answer that it returns is called.
    Callback<Text> Await(const Text& success, std::function<void()> then = {});
    void SetBusy(bool value);
    Routine CountDown(int seconds);
    void OnRegistered();
    QString ConnectedEmail() const;

    QString enteredEmail;
    QString enteredPassword;
    bool busy = false;
    Text signInWait;
    RoutineHandle countdown;
    Routines routines;
};

}  // namespace tavlo
